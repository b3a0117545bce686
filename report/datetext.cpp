#include "report/datetext.h"

#include <QDate>
#include <QLocale>
#include <QTime>

QString DateText(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString TimeText(const QTime& time)
{
    // The long form's time zone ("t") is dropped: the time of day does not need it.
    const QString pattern = QLocale().timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    return QLocale().toString(time, kept.trimmed());
}
