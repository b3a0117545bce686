// Access keys: a button's own key gives it the focus and presses it at once; a letter shared by
// two buttons only moves the focus between them; Alt with a key that is no access key types
// nothing.
#include "platform/accesskeys.h"
#include "platform/dialogbase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

struct AccessKeys : ::testing::Test {
    AccessKeys()
    {
        InstallAccessKeys();
        window.resize(300, 100);
        for (QPushButton** b : {&open, &save, &sum})
            *b = new QPushButton(&window);
        open->setText(QStringLiteral("&Open"));
        save->setText(QStringLiteral("&Save"));
        sum->setText(QStringLiteral("&Sum"));
        other->setFocus();
        window.show();
        QApplication::setActiveWindow(&window);
    }
    void Alt(Qt::Key key) { QTest::keyClick(&window, key, Qt::AltModifier); }

    QWidget window;
    QPushButton* other = new QPushButton(QStringLiteral("Other"), &window);
    QPushButton* open = nullptr;
    QPushButton* save = nullptr;
    QPushButton* sum = nullptr;
};

TEST_F(AccessKeys, OwnKeyFocusesAndPressesAtOnce)
{
    QWidget* focusWhenPressed = nullptr;
    QObject::connect(open, &QPushButton::clicked, [&] { focusWhenPressed = window.focusWidget(); });
    QSignalSpy pressed(open, &QPushButton::clicked);
    Alt(Qt::Key_O);
    EXPECT_EQ(pressed.count(), 1) << "pressed without waiting for an animation";
    EXPECT_EQ(focusWhenPressed, open) << "the focus is on the button while its command runs";
    EXPECT_EQ(window.focusWidget(), open);

    Alt(Qt::Key_O);
    EXPECT_EQ(pressed.count(), 2) << "a second key straight after the first is not lost";
}

TEST_F(AccessKeys, SharedLetterMovesTheFocusWithoutPressing)
{
    QSignalSpy saved(save, &QPushButton::clicked), summed(sum, &QPushButton::clicked);
    Alt(Qt::Key_S);
    QWidget* first = window.focusWidget();
    EXPECT_TRUE(first == save || first == sum);
    Alt(Qt::Key_S);
    EXPECT_TRUE(window.focusWidget() == save || window.focusWidget() == sum);
    EXPECT_NE(window.focusWidget(), first);
    QTest::qWait(150); // longer than Qt's animated click
    EXPECT_EQ(saved.count() + summed.count(), 0);
}

TEST_F(AccessKeys, DisabledOrHiddenButtonIsNotPressed)
{
    QSignalSpy pressed(open, &QPushButton::clicked);
    open->setEnabled(false);
    Alt(Qt::Key_O);
    open->setEnabled(true);
    open->hide();
    Alt(Qt::Key_O);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(window.focusWidget(), other);
}

// Alt with a letter, digit or punctuation key that is no button's key, or with the key of a hidden
// button, leaves the box as it was; Ctrl+Alt and the level-three shift, which are AltGr on some
// keyboards, and a plain key still type.
TEST_F(AccessKeys, AKeyThatIsNoAccessKeyTypesNothingButAltGrTypes)
{
    auto* box = new QLineEdit(&window);
    box->show();
    box->setFocus();
    open->hide();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } const keys[] = {{Qt::Key_Z, Qt::AltModifier, "z"},
                      {Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier, "Z"},
                      {Qt::Key_O, Qt::AltModifier, "o"},
                      {Qt::Key_5, Qt::AltModifier, "5"},
                      {Qt::Key_Period, Qt::AltModifier, "."},
                      {Qt::Key_Exclam, Qt::AltModifier | Qt::ShiftModifier, "!"},
                      {Qt::Key_Space, Qt::AltModifier, " "},
                      {Qt::Key_Eacute, Qt::AltModifier, "\u00e9"},
                      {Qt::Key_Q, Qt::AltModifier | Qt::ControlModifier, "@"},
                      {Qt::Key_BracketLeft, Qt::GroupSwitchModifier, "["},
                      {Qt::Key_1, Qt::NoModifier, "1"},
                      {Qt::Key_A, Qt::NoModifier, "a"}};
    QSignalSpy pressed(open, &QPushButton::clicked);
    for (const Key& k : keys)
        QTest::sendKeyEvent(QTest::Click, box, k.key, QString::fromUtf8(k.text), k.modifiers);
    EXPECT_EQ(box->text().toStdString(), "@[1a");
    EXPECT_EQ(pressed.count(), 0);
}

TEST(AccessKeysInDialogs, ADialogOfTheProgramHasThemWithoutBeingToldTo)
{
    DialogBase dialog;
    auto* ok = new QPushButton(QStringLiteral("O&K"), &dialog);
    auto* help = new QPushButton(QStringLiteral("&Help"), &dialog);
    help->move(0, 40);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QSignalSpy pressed(help, &QPushButton::clicked);
    ok->setFocus();
    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(dialog.focusWidget(), help);
}

} // namespace
