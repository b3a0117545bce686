#include "views/frmDiagram.h"

#include "help/helpviewers.h"
#include "model/diagramtext.h"
#include "model/model.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/twips.h"
#include "platform/windowevents.h"
#include "views/envname.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace
{
enum class Back { Transparent, White };

// A label as the platform draws one: plain text from the top, words wrapped, the background
// painted only when it is opaque.
QLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height, Back back,
                  Qt::Alignment horizontal = Qt::AlignLeft, const QFont& font = SansFont())
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(horizontal | Qt::AlignTop);
    l->setFont(font);
    if (back == Back::White) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        l->setPalette(p);
    } else {
        l->setAutoFillBackground(false);
    }
    PlaceTwips(l, left, top, width, height);
    return l;
}

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

QFont Italic(double points)
{
    QFont f = SansFont(points, true);
    f.setItalic(true);
    return f;
}
} // namespace

frmDiagram::frmDiagram(QWidget* parent) : DialogBase(parent)
{
    setFont(SansFont(8.25, false));
    SetSizeTwips(9300, 6315);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    const auto T = Back::Transparent;
    const auto W = Back::White;
    Label19 = MakeLabel(this, 360, 0, 1575, 615, T, Qt::AlignLeft, SansFont(24));
    Label19->setText(QStringLiteral("Tarnel "));
    lblVersionNumber = MakeLabel(this, 360, 600, 1575, 255, W);
    Label7 = MakeLabel(this, 2280, 0, 1335, 375, W, Qt::AlignLeft, SansFont(13.5));
    Label7->setText(QStringLiteral("Chemical:"));
    Label1 = MakeLabel(this, 3720, 0, 3255, 345, T, Qt::AlignLeft, Italic(12));
    Label9 = MakeLabel(this, 2280, 360, 1815, 375, W, Qt::AlignLeft, SansFont(13.5));
    Label9->setText(QStringLiteral("Environment:"));
    Label20 = MakeLabel(this, 4080, 360, 2895, 375, W, Qt::AlignLeft, Italic(12));
    lblInflowRateAir = MakeLabel(this, 2160, 1200, 1260, 270, T, Qt::AlignRight);
    Label3 = MakeLabel(this, 4200, 1200, 1455, 615, T, Qt::AlignHCenter);
    Label10 = MakeLabel(this, 6720, 840, 1305, 435, T);
    Label11 = MakeLabel(this, 6240, 1680, 1305, 495, T);
    Label15 = MakeLabel(this, 600, 2520, 1200, 360, T); // room for "1.00E+05 kg/h"
    Label5 = MakeLabel(this, 3120, 2640, 1335, 615, T, Qt::AlignHCenter);
    Label4 = MakeLabel(this, 5640, 2760, 1215, 615, T, Qt::AlignHCenter);
    Label12 = MakeLabel(this, 7680, 2520, 1095, 480, T);
    Label13 = MakeLabel(this, 7200, 3240, 1305, 525, T);
    Label14 = MakeLabel(this, 1920, 3120, 1155, 435, T);
    lblInflowRateWat = MakeLabel(this, 3480, 3720, 1260, 270, T, Qt::AlignRight);
    // Wide enough for the totals line with a number in scientific form, which would otherwise
    // wrap into the residence times below (the drawing's sediment box leaves room for it).
    Label8 = MakeLabel(this, 2040, 4200, 3600, 1785, T);
    Label2 = MakeLabel(this, 5520, 4560, 1455, 615, T, Qt::AlignHCenter);
    Label16 = MakeLabel(this, 7560, 4200, 1215, 450, T);
    Label17 = MakeLabel(this, 7080, 5160, 1305, 495, T);
    Label18 = MakeLabel(this, 2160, 5040, 2340, 825, T);

    cmdDiag_OK = controls::MakeButton(this, QStringLiteral("O&K"), true, 6600, 5880, 975, 375);
    cmdDiag_OK->setDefault(true);
    cmdDiag_Help = controls::MakeButton(this, QStringLiteral("&Help"), true, 7800, 5880, 975, 375);
    connect(cmdDiag_OK, &QPushButton::clicked, this, &frmDiagram::cmdDiag_OK_Click);
    connect(cmdDiag_Help, &QPushButton::clicked, this, &frmDiagram::cmdDiag_Help_Click);

    // Load: the picture, the place on the screen, then every label from the records.
    picture = new QSvgRenderer(
        QCoreApplication::applicationDirPath() + QStringLiteral("/Images/Tarnel_diag.svg"), this);
    CentreOnScreen();
    HourglassGuard hourglass;
    Label1->setText(Text(ChemParams.ChemName));
    Label20->setText(ShownEnvName());
    lblVersionNumber->setText(Text(ProgramSetup.VersionText));
    const DiagramTexts t = MakeDiagramTexts(DiagramSpacing::Screen);
    Label8->setText(Text(t.totals));
    Label2->setText(Text(t.sedimentBox));
    Label3->setText(Text(t.airBox));
    Label4->setText(Text(t.waterBox));
    Label5->setText(Text(t.soilBox));
    Label10->setText(Text(t.airAdvection));
    Label11->setText(Text(t.airReaction));
    Label12->setText(Text(t.waterAdvection));
    Label13->setText(Text(t.waterReaction));
    Label14->setText(Text(t.soilReaction));
    Label16->setText(Text(t.sedimentBurial));
    Label17->setText(Text(t.sedimentReaction));
    Label15->setText(Text(t.emission));
    Label18->setText(Text(t.residenceTimes));
    lblInflowRateAir->setText(Text(t.inflowAir));
    lblInflowRateWat->setText(Text(t.inflowWater));
    cmdDiag_OK->setFocus();
}

void frmDiagram::paintEvent(QPaintEvent* event)
{
    DialogBase::paintEvent(event);
    if (!picture->isValid())
        return;
    // At the top left, at the drawing's own size.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    picture->render(&painter, QRectF(QPointF(0, 0), picture->defaultSize()));
}

void frmDiagram::cmdDiag_OK_Click()
{
    Form<frmDiagram>::Unload();
    NotifyWindowEvent(WindowEvent::DiagramClosed);
}

void frmDiagram::cmdDiag_Help_Click()
{
    WorkflowState.HelpTopic = "DIAG";
    cmdDiag_OK->setFocus();
    ShowHelpViewer();
}
