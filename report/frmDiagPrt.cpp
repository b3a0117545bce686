#include "report/frmDiagPrt.h"

#include "report/pagerender.h"
#include "report/printpages.h"

#include "model/diagramtext.h"
#include "model/model.h"
#include "platform/controls.h"
#include "platform/envname.h"
#include "platform/fonts.h"
#include "platform/qtext.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace
{

QString PicturePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Images/TndiagP.svg");
}

QString Identification()
{
    QString text = QStringLiteral("SIMULATION ID:  ") + Q(SimulationId.SimName);
    if (!SimulationId.SimComments.empty())
        text += QStringLiteral("\nAdditional Comments:  ") + Q(SimulationId.SimComments) +
                QStringLiteral("     ");
    return text;
}

} // namespace

frmDiagPrt::frmDiagPrt(bool withDate, const QDateTime& now) : QWidget(nullptr)
{
    SetUpPage(this, 11475, 7050);
    picture_ = new QSvgRenderer(PicturePath(), this);

    const QFont normal = SansFont();
    constexpr auto Centre = Qt::AlignHCenter;
    Label19 = controls::MakeWrapLabel(this, 360, 120, 1695, 615, SansFont(24));
    Label6 = controls::MakeWrapLabel(this, 480, 600, 1695, 255, normal, Qt::AlignLeft, true);
    // The identification shows whole: wrapped, inside a word where it must, its lines beside
    // the air inflow's label ending short of it, and smaller where it would not fit.
    FitLabel* identification =
        controls::MakeFitWrapLabel(this, 360, 960, 3855, 855, normal, Qt::AlignLeft, false, true);
    lblPrint = identification;
    Label7 = controls::MakeWrapLabel(this, 2280, 240, 1575, 375, SansFont(13.5));
    // The names stand on one line, smaller where they are wider than their labels.
    FitLabel* chemName = controls::MakeFitWrapLabel(
        this, 3960, 240, 2895, 375, SansBoldItalicFont(12), Qt::AlignLeft, false, false);
    chemName->SetSmallestPoints(SmallestNamePoints);
    Label1 = chemName;
    Label9 =
        controls::MakeWrapLabel(this, 2280, 600, 1815, 375, SansFont(13.5), Qt::AlignLeft, true);
    FitLabel* envName = controls::MakeFitWrapLabel(
        this, 4200, 600, 2535, 375, SansBoldItalicFont(12), Qt::AlignLeft, true, false);
    envName->SetSmallestPoints(SmallestNamePoints);
    Label20 = envName;
    lblInflowRateAir = controls::MakeWrapLabel(this, 2640, 1440, 1335, 270, normal, Centre);
    identification->SetTakenCorner(
        QRect(lblInflowRateAir->pos() - lblPrint->pos(), lblPrint->rect().bottomRight()));
    Label3 = controls::MakeWrapLabel(this, 5520, 1560, 1455, 735, normal, Centre);
    Label10 = controls::MakeWrapLabel(this, 8400, 1200, 1455, 495, normal);
    Label11 = controls::MakeWrapLabel(this, 7680, 2040, 1215, 480, normal, Centre);
    Label15 = controls::MakeWrapLabel(this, 1080, 3030, 1065, 360, normal);
    Label5 = controls::MakeWrapLabel(this, 3960, 3240, 1335, 735, normal, Centre);
    Label4 = controls::MakeWrapLabel(this, 7800, 3480, 1365, 735, normal, Centre);
    Label13 = controls::MakeWrapLabel(this, 10320, 3000, 1095, 495, normal);
    Label12 = controls::MakeWrapLabel(this, 9720, 3960, 1455, 465, normal);
    Label14 = controls::MakeWrapLabel(this, 2880, 4005, 1305, 570, normal);
    lblInflowRateWat = controls::MakeWrapLabel(this, 5040, 4320, 1455, 270, normal, Centre);
    Label8 = controls::MakeWrapLabel(this, 2880, 4875, 3615, 1980, normal);
    Label2 = controls::MakeWrapLabel(this, 7920, 5520, 1335, 735, normal, Centre);
    Label16 = controls::MakeWrapLabel(this, 10320, 5040, 1335, 495, normal);
    Label17 = controls::MakeWrapLabel(this, 9600, 5880, 1305, 495, normal);
    Label18 = controls::MakeWrapLabel(this, 2880, 5880, 2340, 945, normal);
    lblDate = controls::MakeWrapLabel(this, 7320, 6720, 3855, 255, normal, Centre, true);

    Label19->setText(QStringLiteral("Tarnel "));
    Label7->setText(QStringLiteral("Chemical:"));
    Label9->setText(QStringLiteral("Environment:"));

    // What the page's load fills, in its order.
    Label6->setText(Q(ProgramSetup.VersionText));
    Label1->setText(Q(ChemParams.ChemName));
    Label20->setText(ShownEnvName());
    lblPrint->setText(Identification());
    lblDate->setVisible(withDate);
    if (withDate)
        lblDate->setText(PrintedDateLine(now));
    const DiagramTexts texts = MakeDiagramTexts(DiagramSpacing::Print);
    Label8->setText(Q(texts.totals));
    Label2->setText(Q(texts.sedimentBox));
    Label3->setText(Q(texts.airBox));
    Label4->setText(Q(texts.waterBox));
    Label5->setText(Q(texts.soilBox));
    Label10->setText(Q(texts.airAdvection));
    Label11->setText(Q(texts.airReaction));
    Label13->setText(Q(texts.waterAdvection));
    Label12->setText(Q(texts.waterReaction));
    Label14->setText(Q(texts.soilReaction));
    Label16->setText(Q(texts.sedimentBurial));
    Label17->setText(Q(texts.sedimentReaction));
    Label15->setText(Q(texts.emission));
    Label18->setText(Q(texts.residenceTimes));
    lblInflowRateAir->setText(Q(texts.inflowAir));
    lblInflowRateWat->setText(Q(texts.inflowWater));
}

bool frmDiagPrt::PictureLoaded() const
{
    return picture_->isValid();
}

void frmDiagPrt::paintEvent(QPaintEvent*)
{
    // The drawing at the top left, at its own size.
    QPainter painter(this);
    picture_->render(&painter, QRectF(QPointF(0, 0), picture_->defaultSize()));
}

bool PrintDiagramPage(QPrinter& printer, bool withDate, QString* error)
{
    frmDiagPrt page(withDate, QDateTime::currentDateTime());
    if (!page.PictureLoaded()) {
        if (error)
            *error = Q(UnreadablePictureText(PicturePath().toStdString()));
        return false;
    }
    return PrintWindowPage(page, printer, error);
}
