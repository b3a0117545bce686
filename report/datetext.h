// The date and time texts of the printed pages, the print dialog and the comma-separated file:
// the default locale's short date and its long time without the time zone.
#pragma once

#include <QString>

class QDate;
class QTime;

QString DateText(const QDate& date);
QString TimeText(const QTime& time);
