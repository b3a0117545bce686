// A record's text (UTF-8, as the records and the files hold it) as a Qt string, and back.
//
// The one conversion of a stored or typed text: it keeps every character, a leading U+FEFF
// included (Qt's own UTF-8 decoding drops one), so that a name shown, compared and written back
// is the very text stored.
#pragma once

#include <QString>
#include <QStringDecoder>

#include <string>
#include <string_view>

inline QString Q(std::string_view text)
{
    // Only a text that starts with the byte-order mark needs the slower decoder that keeps it.
    if (!text.starts_with("\xEF\xBB\xBF"))
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decode(QByteArrayView(text.data(), qsizetype(text.size())));
}

inline QString Q(const std::string& text)
{
    return Q(std::string_view(text));
}
