// A text of the model (UTF-8, as the records hold it) as a Qt string.
#pragma once

#include <QString>

#include <string>

inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}
