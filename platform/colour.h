// Colours written as &H00BBGGRR: the low byte is red, then green, then blue.
#pragma once

#include <QColor>
#include <cstdint>

inline QColor BgrColour(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Colours the windows share.
inline constexpr uint32_t TitleStripColour = 0x00404000; // dark teal title strips
inline constexpr uint32_t TitleStripGrey = 0x808080;     // a strip while a child window is open
inline constexpr uint32_t FieldErrorColour = 0xC0C000;   // a box refused by an input check
