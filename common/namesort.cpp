#include "common/namesort.h"

#include <QLocale>

QCollator NameCollator()
{
    QLocale locale;
    // The C locale compares character codes; English follows the neutral order.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}
