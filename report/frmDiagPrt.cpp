/*
 * Builds the printed flow-diagram page as a widget that is never shown. The constructor sizes the
 * page, places each label at fixed twip positions and fills them from the records, mostly through
 * DiagramLabelTexts, while paintEvent draws the SVG drawing under the labels. PrintDiagramPage
 * builds the page stamped with the current time, refuses to print when the drawing could not be
 * read, and otherwise hands the page to PrintWindowPage. PicturePath is used both to load the
 * drawing and to name it in the error, so the message names the file that was tried.
 */
#include "report/frmDiagPrt.h"

#include "report/pagerender.h"
#include "report/printpages.h"

#include "common/envname.h"
#include "model/diagramtext.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/fonts.h"
#include "platform/programfolder.h"
#include "platform/qtext.h"
#include "platform/twips.h"
#include "widgets/controls.h"

#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace
{

QString PicturePath()
{
    return DrawingFolder() + QStringLiteral("/TndiagP.svg");
}

QString Identification(const SimulationIdRec& sim)
{
    // The comments line is added only when there are comments; otherwise the text is the single
    // identifier line, even when the name is empty.
    QString text = QStringLiteral("SIMULATION ID:  ") + Q(sim.SimName);
    if (!sim.SimComments.empty())
        text += QStringLiteral("\nAdditional Comments:  ") + Q(sim.SimComments) +
                QStringLiteral("     ");
    return text;
}

} // namespace

frmDiagPrt::frmDiagPrt(const SimulationRecords& records, bool withDate, const QDateTime& now)
    : QWidget(nullptr)
{
    SetUpPage(this, 11475, 7050);
    // Parented to the page, so it is deleted with it; a drawing that cannot be read leaves the
    // renderer invalid, which PictureLoaded reports.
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
    // The names stand on one line, smaller where they are wider than their labels, and on two
    // lines where they are wider still.
    FitLabel* chemName = controls::MakeFitWrapLabel(
        this, 3960, 240, 2895, 375, SansBoldItalicFont(12), Qt::AlignLeft, false, false);
    chemName->SetSmallestPoints(SmallestNamePoints, SmallestPrintedNamePoints);
    Label1 = chemName;
    Label9 =
        controls::MakeWrapLabel(this, 2280, 600, 1815, 375, SansFont(13.5), Qt::AlignLeft, true);
    FitLabel* envName = controls::MakeFitWrapLabel(
        this, 4200, 600, 2535, 375, SansBoldItalicFont(12), Qt::AlignLeft, true, false);
    envName->SetSmallestPoints(SmallestNamePoints, SmallestPrintedNamePoints);
    Label20 = envName;
    lblInflowRateAir = controls::MakeWrapLabel(this, 2640, 1440, 1335, 270, normal, Centre);
    // The taken corner runs from the air inflow label's position, measured from the identification
    // label's origin, to the identification's bottom-right, so both labels must already be placed.
    // In twips: 2640 - 360 = 2280 across and 1440 - 960 = 480 down, so of the 3855 by 855 label
    // the right 1575 and lower 375 are kept clear.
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

    // What the page's load fills. This page's label of each DiagramLabel, in that order.
    const std::array<QLabel*, DiagramLabelCount> labels{
        Label6,  Label1,  Label8,  Label2,  Label3,           Label4,
        Label5,  Label10, Label11, Label12, Label13,          Label14,
        Label16, Label17, Label15, Label18, lblInflowRateAir, lblInflowRateWat};
    // Each text names its label by its DiagramLabel value, which indexes the array; a label that
    // gets no text stays empty.
    for (const DiagramLabelText& t : DiagramLabelTexts(DiagramSpacing::Print, records))
        labels[size_t(t.label)]->setText(Q(t.text));
    // The environment name comes from ShownEnvName, not from records.env; Label20 is not in the
    // array, so nothing else writes it.
    Label20->setText(ShownEnvName());
    lblPrint->setText(Identification(records.sim));
    // Hidden rather than left empty when no date is wanted.
    lblDate->setVisible(withDate);
    if (withDate)
        lblDate->setText(PrintedDateLine(now));
}

bool frmDiagPrt::PictureLoaded() const
{
    return picture_->isValid();
}

void frmDiagPrt::paintEvent(QPaintEvent*)
{
    // The drawing at the top left, at its own size.
    QPainter painter(this);
    // Drawn at the page's origin at the drawing's default size, never scaled to the page; the
    // labels, as child widgets, paint over it.
    picture_->render(&painter, QRectF(QPointF(0, 0), picture_->defaultSize()));
}

bool PrintDiagramPage(QPrinter& printer, const SimulationRecords& records, bool withDate,
                      QString* error)
{
    frmDiagPrt page(records, withDate, QDateTime::currentDateTime());
    // Checked before printing, so a drawing that cannot be read never produces a page of bare
    // labels.
    if (!page.PictureLoaded()) {
        if (error)
            *error = Q(MsgUnreadablePicture(PicturePath().toStdString()));
        return false;
    }
    return PrintWindowPage(page, printer, error);
}
