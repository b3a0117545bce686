// Puts a page built as a window onto a printer: the window's image, at its design size (15 twips
// to the pixel, so 96 pixels to the inch), scaled down only where it would not fit.
#pragma once

class QDateTime;
class QPrinter;
class QString;
class QWidget;

// Renders `page`, which is never shown, as the one page of a print job on `printer` and ends the
// job. Returns false, with the reason in `error`, when the job could not start or finish.
bool PrintWindowPage(QWidget& page, QPrinter& printer, QString* error);

// Makes `page` a printed page: white, of the given size in twips, never put on the screen.
void SetUpPage(QWidget* page, int width, int height);

// The date line of both pages: "Date: ", the short date, ",  Time: " and the time.
QString PrintedDateLine(const QDateTime& now);
