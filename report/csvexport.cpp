#include "report/csvexport.h"

QByteArray BuildSimulationCsv() { return {}; }

bool WriteSimulationCsv(const QString&, QString* error)
{
    if (error)
        *error = QStringLiteral("The export is not available yet.");
    return false;
}
