// The user's names on screen: sorted as people read them, and shown whole and as typed in the
// save-to-database dialog and the confirmation window.
#include "chemical/frmConfirmChem.h"
#include "chemical/frmDBMessage.h"
#include "common/savetarget.h"
#include "platform/forms.h"
#include "tests/chemical/chemfixture.h"
#include "tests/support/ink.h"
#include "tests/support/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace
{

class Target : public SaveTarget
{
public:
    explicit Target(QString name) : name_(std::move(name)) {}
    QString Title() const override { return QStringLiteral("Chemical Database Message"); }
    QString Explanation() const override { return QString(); }
    QString ChangeCaption() const override
    {
        return QStringLiteral("CHANGE the properties of ") + name_ +
               QStringLiteral(" in the database.");
    }
    QString RenameCaption() const override
    {
        return QStringLiteral("RENAME this chemical and add to the database.");
    }
    void SaveChanged() override {}
    bool LookUpName(const std::string&, bool& found) override
    {
        found = false;
        return true;
    }
    void SaveRenamed(const std::string&) override {}

private:
    QString name_;
};

using Names = ChemWindowTest;

TEST_F(Names, ListSortsAccentedNamesAmongTheirLetters)
{
    QLocale::setDefault(QLocale::c());
    Exec("DELETE FROM Chemicals;"
         "INSERT INTO Chemicals (ChemName, Type, MW) VALUES ('Zinc', 1, 1), ('\xC3\x84mmonium', "
         "1, 1), ('benzene', 1, 1), ('Acetone', 1, 1), ('\xC3\xA9thanol', 1, 1);");
    Open();
    QStringList shown;
    for (int i = 0; i < w->cboChemName->count(); ++i)
        shown << w->cboChemName->itemText(i);
    EXPECT_EQ(shown, (QStringList{"Acetone", "\u00C4mmonium", "benzene", "\u00E9thanol", "Zinc"}));
}

TEST_F(Names, SaveDialogShowsTheNameAsTypedAndWhole)
{
    // A name with an ampersand and markup, and one of 40 characters without a break.
    for (const char* name : {"Salt & Pepper <b>", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(name);
        Target target{QString::fromUtf8(name)};
        QRadioButton* change = nullptr;
        QString caption;
        QImage look;
        WhenModalOf<frmDBMessage>([&](frmDBMessage* d) {
            change = d->optSave[0];
            caption = change->text();
            EXPECT_TRUE(change->shortcut().isEmpty()) << "a name gives the option no access key";
            look = change->grab().toImage();
            d->cmdCancel->click();
        });
        frmDBMessage::Open(target);
        FlushDeletes();
        EXPECT_EQ(caption, target.ChangeCaption());
        ASSERT_FALSE(look.isNull());
        // The caption's area: right of the round indicator, to the option's edges.
        const QRect text(30, 0, look.width() - 30, look.height());
        EXPECT_FALSE(InkOnEdge(look, text)) << "the caption is cut";
    }
}

TEST_F(Names, ConfirmationShowsTheNameAsPlainText)
{
    frmConfirmChem* c = Form<frmConfirmChem>::Get();
    EXPECT_EQ(c->lblChemName->textFormat(), Qt::PlainText);
}

} // namespace
