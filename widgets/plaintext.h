// The user's own texts (chemical, environment and simulation names, comments) on screen:
// always plain text, shown exactly as typed. An ampersand is never taken for an access key and
// markup is never read; where a text wraps, a word longer than a line is broken so that the
// whole text shows.
#pragma once

#include <QLabel>
#include <QString>

class QAbstractButton;
class QPainter;
class QRect;

// A label that never reads markup or access keys. With word wrap on, lines break between words,
// and inside a word that is longer than a whole line.
class PlainLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PlainLabel(const QString& text = QString(), QWidget* parent = nullptr);
    explicit PlainLabel(QWidget* parent) : PlainLabel(QString(), parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws `text` as it stands within `area`, wrapped as a PlainLabel wraps it.
void DrawWrappedText(QPainter& painter, const QRect& area, Qt::Alignment alignment,
                     const QString& text);

// Gives a button a caption that holds a user's text: the text as it stands, and no access key.
// The button must draw its caption without reading access keys (DrawWrappedText does).
void SetPlainCaption(QAbstractButton* button, const QString& caption);
