// The user's names on screen: sorted as people read them, and shown whole and as typed in the
// save-to-database dialog and the confirmation window.
#include "chemical/frmConfirmChem.h"
#include "chemical/frmDBMessage.h"
#include "common/savetarget.h"
#include "platform/forms.h"
#include "platform/qtext.h"
#include "tests/chemical/chemfixture.h"
#include "tests/support/ink.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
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

// A name that starts with U+FEFF (left by an import from a text file) beside the same name
// without it: two rows, each shown, compared and written as stored. Run once with an index on
// the name column and once with none, another program reading the file while the window loads.
class MarkedName : public ChemWindowTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        ChemWindowTest::SetUp();
        Exec("CREATE TEMP TABLE Seed AS SELECT * FROM Chemicals;"
             "DELETE FROM Chemicals;"
             "INSERT INTO Chemicals SELECT * FROM Seed WHERE ChemName = 'Benzene';"
             "UPDATE Chemicals SET ChemName = char(65279) || 'Benzene', MW = 99;"
             "INSERT INTO Chemicals SELECT * FROM Seed WHERE ChemName = 'Benzene';"
             "INSERT INTO Chemicals SELECT * FROM Seed WHERE ChemName = 'Toluene';");
        if (GetParam()) {
            Exec("CREATE INDEX ByName ON Chemicals (ChemName);");
            Open();
        } else {
            ReadLock reader(dbPath_);
            Open();
        }
    }

    // Types a name into the name box and leaves it with Tab.
    void TypeName(const char* name)
    {
        QApplication::setActiveWindow(w);
        w->cboChemName->setFocus();
        w->cboChemName->setEditText(name);
        QTest::keyClick(w->cboChemName->lineEdit(), Qt::Key_Tab);
    }

    const std::string marked = "\xEF\xBB\xBF"
                               "Benzene";
};

TEST_P(MarkedName, ChangeWritesTheRowWhoseValuesAreShown)
{
    EXPECT_EQ(w->cboChemName->currentText(), Q(marked)) << "the first row under its own name";
    EXPECT_EQ(BoxText(w->txtMolMass), "99");
    w->txtMolMass->setText("100");
    SaveAsChange(w);
    EXPECT_EQ(Rows("ChemName, MW"),
              (std::vector<std::string>{marked + "|100.0", "Benzene|78.11", "Toluene|92.14"}));
    EXPECT_EQ(w->cboChemName->currentText(), Q(marked)) << "reloaded under its own name";

    TypeName("Toluene");
    TypeName("Benzene");
    ASSERT_EQ(BoxText(w->txtMolMass), "78.11");
    w->txtMolMass->setText("80");
    SaveAsChange(w);
    EXPECT_EQ(Rows("ChemName, MW"),
              (std::vector<std::string>{marked + "|100.0", "Benzene|80.0", "Toluene|92.14"}));
    EXPECT_TRUE(TakeTitles().empty());
}

TEST_P(MarkedName, PickingEitherNameLoadsItsOwnRow)
{
    Pick("Toluene");
    Pick(marked);
    EXPECT_EQ(w->cboChemName->currentText(), Q(marked));
    EXPECT_EQ(BoxText(w->txtMolMass), "99");
    Pick("Benzene");
    EXPECT_EQ(BoxText(w->txtMolMass), "78.11");
}

INSTANTIATE_TEST_SUITE_P(NameIndex, MarkedName, ::testing::Bool());

} // namespace
