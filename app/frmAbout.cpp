/*
 * Builds the about box in code: a sunken frame holding the icon, the program's name, the title,
 * owner and version lines, a New Features button and the source and credit texts, with Close below
 * the frame. Every control is placed in twips through PlaceTwips, so the layout keeps its
 * proportions whatever a twip measures in pixels. The constructor runs under the hourglass and
 * fills the texts only once the controls exist and the box is centred. New Features opens the help
 * viewer at its topic; Close unloads the box and moves the main window's focus to its Help button.
 */
#include "app/frmAbout.h"

#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "help/helpviewers.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "widgets/wrapbutton.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace
{
// Creates a label inside `parent` at a twips rectangle; the caller's horizontal alignment is
// always combined with top alignment, so a text of several lines starts at the label's top edge
// instead of being centred vertically.
QLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height, const QFont& font,
                  Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setFont(font);
    l->setAlignment(align | Qt::AlignTop);
    PlaceTwips(l, left, top, width, height);
    return l;
}
} // namespace

frmAbout::frmAbout()
{
    SetHourglass();
    setFont(SansFont());
    // Client size in twips, the same unit as every position below.
    SetSizeTwips(6915, 6135);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    PlaceTwips(Frame1, 480, 120, 5895, 5415);

    Image1 = new QLabel(Frame1);
    Image1->setScaledContents(true);
    // The icon's 495-twip square; setScaledContents stretches the pixmap set later to fill it.
    PlaceTwips(Image1, 1680, 240, 495, 495);
    Label1 = MakeLabel(Frame1, 2520, 240, 1815, 495, SansFont(24, true), Qt::AlignLeft);
    Label1->setText(QStringLiteral("Tarnel"));
    Label3 = MakeLabel(Frame1, 360, 960, 5175, 735, SansFont(9.75, true), Qt::AlignHCenter);
    Label7 = MakeLabel(Frame1, 600, 1920, 4695, 735, SansFont(), Qt::AlignHCenter);
    cmdNew = new WrapButton(QStringLiteral("&New Features"), Frame1);
    // Neither button is the default: Enter presses the one that has the focus.
    cmdNew->setAutoDefault(true);
    PlaceTwips(cmdNew, 2280, 2400, 1335, 375);
    Label4 = MakeLabel(Frame1, 840, 2880, 4215, 975, SansFont(), Qt::AlignHCenter);
    Label5 = MakeLabel(Frame1, 720, 3960, 4455, 1335, SansFont(), Qt::AlignHCenter);
    // Close is a child of the dialog, not of the frame, so it sits below the frame: the frame ends
    // at 120 + 5415 = 5535 twips and the button starts at 5640.
    Command1 = new WrapButton(QStringLiteral("C&lose"), this);
    Command1->setFont(SansFont(9.75, true));
    Command1->setAutoDefault(true);
    PlaceTwips(Command1, 3000, 5640, 855, 375);

    connect(cmdNew, &QPushButton::clicked, this, &frmAbout::cmdNew_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);

    CentreOnScreen();
    // A file that cannot be read gives a null pixmap, and the label then shows no picture.
    Image1->setPixmap(QPixmap(ImageFile(QStringLiteral("Tarnel.ico"))));
    Label3->setText(QString::fromUtf8(ProductTexts::TitleLine1) +
                    QStringLiteral("\nof One Chemical\nin Seven Environmental Compartments"));
    // Owner and version come from ProgramSetup as std::string, joined on two lines.
    Label7->setText(QString::fromStdString(ProgramSetup.OwnerText) + QLatin1Char('\n') +
                    QString::fromStdString(ProgramSetup.VersionText));
    Label4->setText(QStringLiteral("Based on the following publication:\n"
                                   "the fugacity approach to multimedia models\n"
                                   "of chemical fate, as set out in the standard\n"
                                   "texts of environmental chemistry"));
    Label5->setText(QString::fromUtf8(ProductTexts::MakerName) +
                    QStringLiteral("\nFree software, distributed under\n"
                                   "GPL-3.0-or-later terms\n"
                                   "\n"
                                   "Programmed by the Tarnel developers\n"
                                   "with suggestions from its users"));
    RestorePointer();
}

void frmAbout::cmdNew_Click()
{
    // The focus moves to Close before the help viewer opens, so Close has it when the user comes
    // back to the box.
    Command1->setFocus();
    // ShowHelpViewer takes no argument; the topic goes through WorkflowState.HelpTopic and so has
    // to be set first.
    WorkflowState.HelpTopic = "NEWFEAT";
    ShowHelpViewer();
}

void frmAbout::Command1_Click()
{
    // The box is unloaded first, then the focus is put on the main window's Help button.
    Form<frmAbout>::Unload();
    Form<frmMain>::Get()->cmdHelp->setFocus();
}
