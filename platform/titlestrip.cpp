/*
 * Shows the caption as a centred bold label painted in a background colour kept as a BGR value.
 * IsGrey tells the grey state by comparing that stored value.
 */
#include "platform/titlestrip.h"

#include "platform/colour.h"

TitleStrip::TitleStrip(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    // A QLabel paints its palette's Window colour only when auto-fill is on.
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    SetBackColor(TitleStripColour);
}

void TitleStrip::SetBackColor(uint32_t bgr)
{
    back_ = bgr;
    QPalette p = palette();
    p.setColor(QPalette::Window, BgrColour(bgr));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
}

void TitleStrip::SetGrey()
{
    SetBackColor(TitleStripGrey);
}
void TitleStrip::SetNormal()
{
    SetBackColor(TitleStripColour);
}
bool TitleStrip::IsGrey() const
{
    return back_ == TitleStripGrey;
}
