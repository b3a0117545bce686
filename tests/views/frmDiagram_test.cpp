/*
 * Tests the diagram window built from a computed benzene result. It checks its label texts and
 * their format, fit with the widest numbers and names, a picture kept clear of labels and buttons,
 * a missing picture reported once, and focus after Help and Enter. The environment name is read
 * from the environment window's name box, so the fixture and tests set it there before opening the
 * diagram. Names with '&' and markup catch any label that shows rich text or access keys. Teardown
 * unloads the diagram, main and environment windows and flushes their deletions.
 */
#include "views/frmDiagram.h"

#include "app/frmMain.h"
#include "environment/frmEnvProp.h"
#include "help/frmHelp2.h"
#include "model/diagramtext.h"
#include "model/model.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "tests/support/ink.h"
#include "tests/support/modal.h"
#include "tests/support/textfit.h"
#include "tests/support/widest.h"
#include "tests/views/computed.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
void Unload()
{
    Form<frmDiagram>::Unload();
    Form<frmMain>::Unload();
    Form<frmEnvProp>::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DiagramWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok);
        ProgramSetup.MicroSign = "\u00B5";
        ProgramSetup.VersionText = "Version 3.00";
        // A user's names are shown as typed, never as markup or access keys.
        ChemParams.ChemName = "A & <b>B</b>";
        // The doubled ampersand must stay doubled in the label, not fold into an access key.
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QStringLiteral("Lake && <i>Shore</i>"));
    }
    void TearDown() override
    {
        SetDrawingFolder(QString());
        Unload();
    }
};

bool Opaque(QLabel* l)
{
    // An opaque label paints its own background over the picture.
    return l->autoFillBackground();
}
} // namespace

TEST_F(DiagramWindow, LoadFillsEveryLabelAsPlainTextOverThePicture)
{
    frmDiagram* w = Form<frmDiagram>::Get(SharedRecords());
    // Expected texts come from the same text builder on the same records, with screen spacing,
    // rather than fixed strings.
    const DiagramTexts t = MakeDiagramTexts(DiagramSpacing::Screen, SharedRecords());
    const std::vector<std::pair<QLabel*, std::string>> shown{
        {w->Label1, "A & <b>B</b>"},
        {w->Label20, "Lake && <i>Shore</i>"},
        {w->lblVersionNumber, "Version 3.00"},
        {w->Label19, "Tarnel "},
        {w->Label7, "Chemical:"},
        {w->Label9, "Environment:"},
        {w->Label3, t.airBox},
        {w->Label4, t.waterBox},
        {w->Label5, t.soilBox},
        {w->Label2, t.sedimentBox},
        {w->Label10, t.airAdvection},
        {w->Label11, t.airReaction},
        {w->Label12, t.waterAdvection},
        {w->Label13, t.waterReaction},
        {w->Label14, t.soilReaction},
        {w->Label16, t.sedimentBurial},
        {w->Label17, t.sedimentReaction},
        {w->Label15, t.emission},
        {w->lblInflowRateAir, t.inflowAir},
        {w->lblInflowRateWat, t.inflowWater},
        {w->Label8, t.totals},
        {w->Label18, t.residenceTimes},
    };
    for (const auto& [label, text] : shown) {
        EXPECT_EQ(label->text().toStdString(), text);
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << text;
        EXPECT_TRUE(label->alignment() & Qt::AlignTop) << text;
        // Only the two name labels do not wrap, since they fit their text by other means (see
        // NamesStandWholeOnOneLineOrTwo).
        const bool name = label == w->Label1 || label == w->Label20;
        EXPECT_EQ(label->wordWrap(), !name) << text;
        // The white labels are the version, "Chemical:", "Environment:" and the environment name;
        // the chemical name stays transparent.
        const bool white = label == w->lblVersionNumber || label == w->Label7 ||
                           label == w->Label9 || label == w->Label20;
        EXPECT_EQ(Opaque(label), white) << text;
    }
    EXPECT_TRUE(w->Label8->text().startsWith('\n'));
    EXPECT_TRUE(w->Label8->text().contains(QStringLiteral("   Fugacity = ")));
    EXPECT_TRUE(w->Label3->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(w->lblInflowRateAir->alignment() & Qt::AlignRight);
    EXPECT_TRUE(w->picture->isValid()) << "Images/Tarnel_diag.svg did not load";
    EXPECT_EQ(w->focusWidget(), w->cmdDiag_OK);
}

// The texts as they are drawn: with the widest numbers (scientific form) no label is clipped,
// wraps into another or runs into another label's text.
TEST_F(DiagramWindow, WidestNumbersFitWithoutOverlapping)
{
    PartitionResultsRec& p = PartitionResults;
    LossResultsRec& l = LossResults;
    // Compartments are indexed from 1 to 7.
    for (int c = 1; c <= 7; ++c) {
        p.AmountKg[c] = 1.55e5;
        p.DiagConcNg[c] = 1.55e5f;
        p.AmountPct[c] = 0.00155;
        l.AdvRateKg[c] = l.ReactRateKg[c] = 1.55e5;
        l.AdvPct[c] = l.ReactPct[c] = 0.00155;
    }
    EmisParams.EmisRateKg = 1.55e5f;
    // Only the air and water entries (1 and 2) carry an inflow.
    MassBalance.InflowRateKg = {0, 1.55e5f, 1.55e5f, 0, 0};
    MassBalance.TotalInputRateKg = MassBalance.TotalAmountKg = 1.55e5;
    MassBalance.ResTimeOverallH = MassBalance.ResTimeReactH = MassBalance.ResTimeAdvH = 1.55e11f;
    p.FugacityMicro = 1.55e-5f;
    // Both chemical types are drawn, each in a new window that is unloaded and flushed at the end
    // of the pass.
    for (float type : {1.0f, 2.0f}) {
        ChemParams.ChemType = type;
        ChemParams.ChemName = "Hexachlorobenzene";
        frmDiagram* w = Form<frmDiagram>::Get(SharedRecords());
        std::vector<std::pair<QLabel*, QRect>> drawn;
        for (QLabel* label : w->findChildren<QLabel*>()) {
            const QRect area = label->contentsRect();
            // Word wrap is forced for every label, so a label that would wrap past its height
            // fails here.
            const QRect text = label->fontMetrics().boundingRect(
                area, int(label->alignment()) | Qt::TextWordWrap, label->text());
            EXPECT_LE(text.height(), area.height()) << label->text().toStdString();
            EXPECT_LE(text.width(), area.width()) << label->text().toStdString();
            // Moving by the label's position puts every text rectangle in its parent's
            // coordinates, so rectangles of different labels can be compared.
            drawn.emplace_back(label, text.translated(label->pos()));
        }
        // Each pair of labels is compared once (j > i).
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(drawn[i].second.intersects(drawn[j].second))
                    << drawn[i].first->text().toStdString() << " / "
                    << drawn[j].first->text().toStdString();
        Form<frmDiagram>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The drawing shows under the labels; a picture that cannot be read leaves the window white.
TEST_F(DiagramWindow, UnreadablePictureLeavesTheLabelsOnWhite)
{
    frmDiagram* w = Form<frmDiagram>::Get(SharedRecords());
    // The outer frame's left line, in the client area.
    const QPoint onFrame = ClientOrigin(w) + QPoint(1, 200);
    // A dark pixel here proves that the frame line is drawn before the picture is broken.
    EXPECT_LT(qGray(w->grab().toImage().pixel(onFrame)), 128);
    // Bytes that are not SVG leave the renderer invalid.
    w->picture->load(QByteArray("not a drawing"));
    ASSERT_FALSE(w->picture->isValid());
    const QImage white = w->grab().toImage();
    // The same pixel is then pure white.
    EXPECT_EQ(white.pixel(onFrame), qRgb(255, 255, 255));
}

// The chemical and environment names stand on one line of their labels, in a smaller font where
// the name is wider than the label, down to a readable size, and beyond that on two lines.
TEST_F(DiagramWindow, NamesStandWholeOnOneLineOrTwo)
{
    const std::string forty = "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww";
    const struct {
        std::string chemical, environment;
        bool oneLine;
    } cases[] = {
        {"Benzene", "Evaluative Environment", true},
        {"Example Type 2 Chemical", "Evaluative Environment (1 km2)", true},
        {forty, forty, false},
    };
    // Each case sets the names before Get, so the window loads with them, and is unloaded and
    // flushed before the next.
    for (const auto& c : cases) {
        ChemParams.ChemName = c.chemical;
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QString::fromStdString(c.environment));
        frmDiagram* w = Form<frmDiagram>::Get(SharedRecords());
        for (QLabel* label : {w->Label1, w->Label20}) {
            auto* fit = qobject_cast<FitLabel*>(label);
            ASSERT_TRUE(fit);
            const QFont font = fit->ShownFont();
            const std::string what = label->text().toStdString();
            EXPECT_EQ(NotShownWhole(label), "");
            // Shrinking stops at 7 points.
            EXPECT_GE(font.pointSizeF(), 7.0) << what;
            // A shown rectangle lower than two lines of the shown font means one line; only the
            // forty-character names must take two.
            EXPECT_EQ(fit->ShownRect().height() < 2 * QFontMetrics(font).height(), c.oneLine)
                << what;
            // Short names, such as "Benzene", must keep the label's own font.
            if (label->text().size() < 10) {
                EXPECT_EQ(font, label->font()) << what << ": a name that fits keeps its font";
            }
        }
        Form<frmDiagram>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A missing drawing is reported once, naming the file, and the labels are shown all the same.
TEST_F(DiagramWindow, MissingPictureIsReportedOnce)
{
    const QTemporaryDir noDrawings;
    // An empty temporary folder, so the drawing file is not found there.
    SetDrawingFolder(noDrawings.path());
    const QString drawing = noDrawings.path() + "/Tarnel_diag.svg";
    MsgBoxLog::StartScript();
    frmMain* main = Form<frmMain>::Get();
    main->SetOutputsEnabled(true);
    QString shownValue;
    std::size_t messagesWhileOpen = 0;
    WhenModalOf<frmDiagram>([&](frmDiagram* d) {
        // After the window's own first events, its activation among them.
        QTimer::singleShot(0, d, [&, d] {
            // The text is taken only if Label3 is visible, to check that the labels are shown
            // despite the missing picture.
            shownValue = d->Label3->isVisible() ? d->Label3->text() : QString();
            // One message while the window is open, and one in all after it closes: the report
            // comes at opening and is not repeated.
            messagesWhileOpen = MsgBoxLog::Shown().size();
            d->cmdDiag_OK->click();
        });
    });
    main->cmdDiag->click();
    const std::vector<ShownMessage> shown = MsgBoxLog::Shown();
    MsgBoxLog::StopScript();
    EXPECT_EQ(shownValue.toStdString(),
              MakeDiagramTexts(DiagramSpacing::Screen, SharedRecords()).airBox);
    EXPECT_EQ(messagesWhileOpen, 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "The diagram picture " + drawing.toStdString() + " could not be read.");
    EXPECT_EQ(shown[0].style, 48);
}

TEST_F(DiagramWindow, HelpKeepsTheFocusOnOk)
{
    frmDiagram* w = Form<frmDiagram>::Get(SharedRecords());
    std::string topic;
    WhenModalOf<frmHelp2>([&](frmHelp2* h) {
        topic = WorkflowState.HelpTopic;
        // Closes the viewer from inside its modal handler, so the click below returns.
        h->Command1_Click();
    });
    w->cmdDiag_Help->click();
    EXPECT_EQ(topic, "DIAG");
    EXPECT_EQ(WorkflowState.HelpTopic, "");
    // Returning from Help leaves the focus on O&K.
    EXPECT_EQ(w->focusWidget(), w->cmdDiag_OK);
}

// The main window's Diagram opens the window; Enter presses O&K, which unloads it and passes
// the focus to Charts.
TEST_F(DiagramWindow, EnterClosesItAndFocusesCharts)
{
    frmMain* main = Form<frmMain>::Get();
    main->SetOutputsEnabled(true);
    bool opened = false;
    WhenModalOf<frmDiagram>([&](frmDiagram* d) {
        opened = true;
        QTest::keyClick(d, Qt::Key_Return);
    });
    main->cmdDiag->click();
    // The flush completes the unload, so Loaded() is false.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Form<frmDiagram>::Loaded());
    EXPECT_EQ(main->focusWidget(), main->cmdCharts);
}

// No line or letter of the drawing runs into a label's text, nor under an opaque label: for the
// seed chemicals, and for the widest values and names.
TEST_F(DiagramWindow, PictureKeepsClearOfTheLabels)
{
    // Each case recomputes and resets the names, because the previous case's Unload and
    // FillWidestResults changed the records.
    for (const DiagramCase& c : DiagramCases) {
        ASSERT_EQ(ComputeBenzene(), ComputeStatus::Ok);
        ProgramSetup.MicroSign = "\u00B5";
        ProgramSetup.VersionText = "Version 3.00";
        if (c.widest)
            FillWidestResults();
        // ChemType is set after the computation, so the type-2 cases draw benzene's results with
        // type-2 texts.
        ChemParams.ChemType = c.type;
        ChemParams.ChemName = c.chemical;
        Form<frmEnvProp>::Get()->cboEnvName->setEditText(QString::fromLatin1(c.environment));
        // The list of faults is joined so that an empty string means none, and a failure prints
        // them all.
        EXPECT_EQ(
            LabelsOverPictureInk(Form<frmDiagram>::Get(SharedRecords())).join(" | ").toStdString(),
            "")
            << c.chemical;
        Unload();
    }
}

// O&K and Help stand clear of the drawing: drawn without them, the window has no line under
// either button nor in the pixel around it.
TEST_F(DiagramWindow, ButtonsStandClearOfThePicture)
{
    frmDiagram* w = Form<frmDiagram>::Get(SharedRecords());
    const std::vector<QPushButton*> buttons{w->cmdDiag_OK, w->cmdDiag_Help};
    // Hiding the buttons lets the grab show only the picture beneath them.
    for (QPushButton* b : buttons)
        b->hide();
    const QImage picture = w->grab().toImage();
    for (QPushButton* b : buttons) {
        b->show();
        // Growing the rectangle by one pixel on each side also checks the ring of pixels around
        // the button.
        EXPECT_FALSE(DarkIn(picture, b->geometry().adjusted(-1, -1, 1, 1)))
            << b->text().toStdString();
    }
}
