// The report's printing frame on any paged device (a printer, a PDF writer). Positions are in
// twips from the top-left corner of the printable area. A line is printed in pieces: each piece
// starts where the last one stopped and advances the position by the width of its text; ending
// the line goes back to the left edge and down by the height of the font in force. Print columns
// are one average character width of that font wide, counted from the left edge.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;

class ReportPrinter
{
public:
    // The text font of the report, "Liberation Sans" at `points`, sized in twips for a painter
    // that draws in twips.
    static QFont ReportFont(double points);
    // Twips per print column at `points`: Arial's average character width, 904/2048 em.
    static double ColumnWidth(double points);

    explicit ReportPrinter(QPagedPaintDevice& device);
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    // Starts the job; false, with the reason in `error`, when the device refuses it.
    bool Begin(QString* error);
    // Ends the job, which sends it; false, with the reason, when the device reports an error.
    bool End(QString* error);
    bool NewPage(QString* error);

    void SetSize(double points);
    double Size() const { return points_; }
    void SetItalic(bool on);
    void SetUnderline(bool on);
    void SetX(double twips) { x_ = twips; }
    void SetY(double twips) { y_ = twips; }
    double X() const { return x_; }
    double Y() const { return y_; }

    // Moves to the start of print column n (1 is the left edge); a column already passed is
    // taken on the next line.
    void Col(int n);
    // Prints one piece of the current line and leaves the line open.
    void Text(const QString& text);
    // Ends the current line.
    void EndLine();

    double LineHeight() const;

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    double points_ = 10;
    double x_ = 0;
    double y_ = 0;
};
