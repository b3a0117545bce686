#include "views/frmDiagram.h"

#include "common/envname.h"
#include "help/helpviewers.h"
#include "model/diagramtext.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/qtext.h"
#include "platform/twips.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include <array>

namespace
{
QString PicturePath()
{
    return DrawingFolder() + QStringLiteral("/Tarnel_diag.svg");
}

} // namespace

// The window's font, size and white ground, and the labels laid over the drawing.
void frmDiagram::BuildLabels()
{
    setFont(SansFont(8.25, false));
    SetSizeTwips(9300, 6315);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    constexpr bool Clear = false; // transparent: the picture shows through
    constexpr bool White = true;
    Label19 = controls::MakeWrapLabel(this, 360, 0, 1575, 615, SansFont(24), Qt::AlignLeft, Clear);
    Label19->setText(QStringLiteral("Tarnel "));
    lblVersionNumber =
        controls::MakeWrapLabel(this, 360, 600, 1575, 255, SansFont(), Qt::AlignLeft, White);
    Label7 =
        controls::MakeWrapLabel(this, 2280, 0, 1335, 375, SansFont(13.5), Qt::AlignLeft, White);
    Label7->setText(QStringLiteral("Chemical:"));
    // The names stand on one line, smaller where they are wider than their labels, and on two
    // lines where they are wider still.
    FitLabel* chemName = controls::MakeFitWrapLabel(
        this, 3720, 0, 3255, 345, SansBoldItalicFont(12), Qt::AlignLeft, Clear, false);
    chemName->SetSmallestPoints(SmallestNamePoints);
    Label1 = chemName;
    Label9 =
        controls::MakeWrapLabel(this, 2280, 360, 1815, 375, SansFont(13.5), Qt::AlignLeft, White);
    Label9->setText(QStringLiteral("Environment:"));
    FitLabel* envName = controls::MakeFitWrapLabel(
        this, 4080, 360, 2895, 375, SansBoldItalicFont(12), Qt::AlignLeft, White, false);
    envName->SetSmallestPoints(SmallestNamePoints);
    Label20 = envName;
    lblInflowRateAir =
        controls::MakeWrapLabel(this, 2160, 1200, 1260, 270, SansFont(), Qt::AlignRight, Clear);
    Label3 =
        controls::MakeWrapLabel(this, 4200, 1200, 1455, 615, SansFont(), Qt::AlignHCenter, Clear);
    Label10 = controls::MakeWrapLabel(this, 6720, 840, 1305, 435, SansFont(), Qt::AlignLeft, Clear);
    Label11 =
        controls::MakeWrapLabel(this, 6240, 1680, 1305, 495, SansFont(), Qt::AlignLeft, Clear);
    Label15 = controls::MakeWrapLabel(this, 600, 2520, 1200, 360, SansFont(), Qt::AlignLeft,
                                      Clear); // room for "1.00E+05 kg/h"
    Label5 =
        controls::MakeWrapLabel(this, 3120, 2640, 1335, 615, SansFont(), Qt::AlignHCenter, Clear);
    Label4 =
        controls::MakeWrapLabel(this, 5640, 2760, 1215, 615, SansFont(), Qt::AlignHCenter, Clear);
    Label12 =
        controls::MakeWrapLabel(this, 7680, 2520, 1095, 480, SansFont(), Qt::AlignLeft, Clear);
    Label13 =
        controls::MakeWrapLabel(this, 7200, 3240, 1305, 525, SansFont(), Qt::AlignLeft, Clear);
    Label14 =
        controls::MakeWrapLabel(this, 1920, 3120, 1155, 435, SansFont(), Qt::AlignLeft, Clear);
    lblInflowRateWat =
        controls::MakeWrapLabel(this, 3480, 3720, 1260, 270, SansFont(), Qt::AlignRight, Clear);
    // Wide enough for the totals line with a number in scientific form, which would otherwise
    // wrap into the residence times below (the drawing's sediment box leaves room for it).
    Label8 =
        controls::MakeWrapLabel(this, 2040, 4200, 3600, 1785, SansFont(), Qt::AlignLeft, Clear);
    Label2 =
        controls::MakeWrapLabel(this, 5520, 4560, 1455, 615, SansFont(), Qt::AlignHCenter, Clear);
    Label16 =
        controls::MakeWrapLabel(this, 7560, 4200, 1215, 450, SansFont(), Qt::AlignLeft, Clear);
    Label17 =
        controls::MakeWrapLabel(this, 7080, 5160, 1305, 495, SansFont(), Qt::AlignLeft, Clear);
    Label18 =
        controls::MakeWrapLabel(this, 2160, 5040, 2340, 825, SansFont(), Qt::AlignLeft, Clear);
}

frmDiagram::frmDiagram(const SimulationRecords& records, QWidget* parent)
    : DialogBase(parent), records_(records)
{
    BuildLabels();

    // A little above their design places, clear of the drawing's frame along the bottom.
    cmdDiag_OK = controls::MakeButton(this, QStringLiteral("O&K"), true, 6600, 5820, 975, 375);
    cmdDiag_OK->setDefault(true);
    cmdDiag_Help = controls::MakeButton(this, QStringLiteral("&Help"), true, 7800, 5820, 975, 375);
    connect(cmdDiag_OK, &QPushButton::clicked, this, &frmDiagram::cmdDiag_OK_Click);
    connect(cmdDiag_Help, &QPushButton::clicked, this, &frmDiagram::cmdDiag_Help_Click);

    Form_Load();
}

// The load: the picture, the place on the screen, then every label from the records.
void frmDiagram::Form_Load()
{
    picture = new QSvgRenderer(PicturePath(), this);
    CentreOnScreen();
    HourglassGuard hourglass;
    Label20->setText(ShownEnvName());
    // This window's label of each DiagramLabel, in that order.
    const std::array<QLabel*, DiagramLabelCount> labels{
        lblVersionNumber, Label1,  Label8,  Label2,  Label3,           Label4,
        Label5,           Label10, Label11, Label12, Label13,          Label14,
        Label16,          Label17, Label15, Label18, lblInflowRateAir, lblInflowRateWat};
    for (const DiagramLabelText& t : DiagramLabelTexts(DiagramSpacing::Screen, records_))
        labels[size_t(t.label)]->setText(Q(t.text));
    cmdDiag_OK->setFocus();
}

void frmDiagram::paintEvent(QPaintEvent* event)
{
    DialogBase::paintEvent(event);
    if (!picture->isValid())
        return;
    // At the top left of the client area, at the drawing's own size.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    picture->render(&painter, QRectF(ClientOrigin(this), picture->defaultSize()));
}

void frmDiagram::Activate()
{
    if (picture->isValid() || pictureReported_)
        return;
    pictureReported_ = true;
    MsgBox(MsgUnreadablePicture(PicturePath().toStdString()), MessageTable.StyleExclamation,
           TtlDiagram);
}

void frmDiagram::cmdDiag_OK_Click()
{
    setResult(Accepted);
    Form<frmDiagram>::Unload();
}

void frmDiagram::cmdDiag_Help_Click()
{
    WorkflowState.HelpTopic = "DIAG";
    cmdDiag_OK->setFocus();
    ShowHelpViewer();
}
