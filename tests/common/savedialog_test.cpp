// The save-to-database dialog, opened for a target that stands for an input window's database:
// a name shown as typed and whole, and what the dialog returns.
#include "common/frmDBMessage.h"
#include "common/savetarget.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/qtext.h"
#include "tests/support/ink.h"
#include "tests/support/modal.h"
#include "tests/support/outcome.h"
#include "tests/support/scratchdb.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>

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
    // Each way on stands for its confirmation window: what it did names the way and the name.
    DBOutcome SaveChanged() override { return {true, "changed", name_, false}; }
    bool LookUpName(const std::string&, bool& found) override
    {
        found = false;
        return true;
    }
    DBOutcome SaveRenamed(const std::string& name) override
    {
        return {true, "renamed", Q(name), true};
    }

private:
    QString name_;
};

class DBMessage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetModelState();
        InitMessages();
        MsgBoxLog::StartScript();
    }
    void TearDown() override
    {
        MsgBoxLog::StopScript();
        Form<frmDBMessage>::Unload();
        FlushDeletes();
    }
};

TEST_F(DBMessage, SaveDialogShowsTheNameAsTypedAndWhole)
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

// The dialog returns what the confirmation window of the chosen way did, a new name passed on as
// typed, and after its Cancel no confirmation.
TEST_F(DBMessage, SaveDialogReturnsWhatItsConfirmationDid)
{
    const struct {
        const char* what;
        std::function<void(frmDBMessage*)> answer;
        std::string returned;
    } cases[] = {
        {"cancel", [](frmDBMessage* d) { d->cmdCancel->click(); }, "0|||0"},
        {"change",
         [](frmDBMessage* d) {
             d->optSave[0]->click();
             d->cmdOK->click();
         },
         "1|changed|Benzene|0"},
        {"rename",
         [](frmDBMessage* d) {
             d->txtNewName->setText(QStringLiteral(" Benzene 2 "));
             d->cmdOK->click();
         },
         "1|renamed| Benzene 2 |1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Target target{QStringLiteral("Benzene")};
        WhenModalOf<frmDBMessage>(c.answer);
        EXPECT_EQ(OutcomeText(frmDBMessage::Open(target)), c.returned);
        EXPECT_FALSE(Form<frmDBMessage>::Loaded());
        FlushDeletes();
    }
}

} // namespace
