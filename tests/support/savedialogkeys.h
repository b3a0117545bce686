// The keys of the save-to-database dialog, the same whichever window opened it.
#pragma once

#include "common/frmDBMessage.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Drives `d`, open as its opener left it (Rename chosen, the new-name box empty and focused) with
// the pending code `code`. Tab walks the box, the three buttons and both options, whichever
// option is chosen, and the two options exclude each other; no button is the dialog's default or
// its cancel, so Enter and Esc in the box do nothing; Enter on a button presses it: on Cancel it
// closes the dialog.
inline void CheckSaveDialogKeys(frmDBMessage* d, const std::string& code)
{
    // Focus moves inside the active window only, as on the screen.
    QApplication::setActiveWindow(d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    for (QPushButton* b : {d->cmdOK, d->cmdCancel, d->cmdHelp})
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->text().toStdString();

    const std::pair<QWidget*, const char*> names[] = {
        {d->txtNewName, "txtNewName"}, {d->cmdOK, "cmdOK"},
        {d->cmdCancel, "cmdCancel"},   {d->cmdHelp, "cmdHelp"},
        {d->optSave[0], "optSave(0)"}, {d->optSave[1], "optSave(1)"}};
    const auto nameOf = [&names](QWidget* w) -> std::string {
        for (const auto& [widget, name] : names)
            if (widget == w)
                return name;
        return w ? w->metaObject()->className() : "nothing";
    };
    struct TabCase {
        const char* what;
        int option; // the option chosen first
        QWidget* from;
        std::vector<std::string> visits;
    };
    const TabCase tabs[] = {
        {"rename chosen",
         1,
         d->txtNewName,
         {"cmdOK", "cmdCancel", "cmdHelp", "optSave(0)", "optSave(1)", "txtNewName"}},
        // The new-name box is disabled and passed over.
        {"change chosen",
         0,
         d->cmdOK,
         {"cmdCancel", "cmdHelp", "optSave(0)", "optSave(1)", "cmdOK"}},
    };
    for (const TabCase& c : tabs) {
        SCOPED_TRACE(c.what);
        d->optSave[size_t(c.option)]->click();
        EXPECT_TRUE(d->optSave[size_t(c.option)]->isChecked());
        EXPECT_FALSE(d->optSave[size_t(1 - c.option)]->isChecked());
        c.from->setFocus();
        std::vector<std::string> visited;
        for (size_t i = 0; i < c.visits.size(); ++i) {
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            visited.push_back(nameOf(d->focusWidget()));
        }
        EXPECT_EQ(visited, c.visits);
        // Tabbing over an option does not choose it.
        EXPECT_TRUE(d->optSave[size_t(c.option)]->isChecked());
    }
    // An arrow key moves from the chosen option to the other and chooses it, as in a group.
    d->optSave[0]->setFocus();
    QTest::keyClick(d->optSave[0], Qt::Key_Down);
    EXPECT_TRUE(d->optSave[1]->isChecked());
    EXPECT_FALSE(d->optSave[0]->isChecked());
    EXPECT_TRUE(d->txtNewName->isEnabled());

    // Back from the box to Rename, Up to Change, Down to Rename again: choosing Rename by the
    // arrow key moves the focus to the box, as a click does, so what is typed next lands there.
    d->txtNewName->clear();
    d->txtNewName->setFocus();
    QTest::keyClick(d->txtNewName, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(nameOf(d->focusWidget()), "optSave(1)");
    QTest::keyClick(d->focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(d->optSave[0]->isChecked());
    EXPECT_FALSE(d->txtNewName->isEnabled());
    EXPECT_EQ(nameOf(d->focusWidget()), "optSave(0)");
    QTest::keyClick(d->focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(d->optSave[1]->isChecked());
    EXPECT_TRUE(d->txtNewName->isEnabled());
    EXPECT_EQ(nameOf(d->focusWidget()), "txtNewName");
    QTest::keyClicks(d->focusWidget(), QStringLiteral("Lake 9"));
    EXPECT_EQ(d->txtNewName->text(), "Lake 9");

    struct KeyCase {
        const char* what;
        Qt::Key key;
        const char* name; // typed in the box first
    };
    const KeyCase keys[] = {{"Return, empty box", Qt::Key_Return, ""},
                            {"Enter, empty box", Qt::Key_Enter, ""},
                            {"Esc, empty box", Qt::Key_Escape, ""},
                            {"Return, a new name", Qt::Key_Return, "Lake 9"},
                            {"Esc, a new name", Qt::Key_Escape, "Lake 9"}};
    for (const KeyCase& c : keys) {
        SCOPED_TRACE(c.what);
        MsgBoxLog::Clear();
        d->txtNewName->setText(QString::fromUtf8(c.name));
        d->txtNewName->setFocus();
        QTest::keyClick(d->txtNewName, c.key);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(MsgBoxLog::Shown().empty());
        EXPECT_EQ(nameOf(d->focusWidget()), "txtNewName");
        EXPECT_EQ(WorkflowState.DBOperation, code);
    }

    d->cmdCancel->setFocus();
    QTest::keyClick(d->cmdCancel, Qt::Key_Return);
    EXPECT_FALSE(Form<frmDBMessage>::Loaded());
}
