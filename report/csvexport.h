// The comma-separated export of the whole simulation.
#pragma once

#include "model/model.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The file's bytes, from the records it is handed (as Compute left them), dated now.
QByteArray BuildSimulationCsv(const SimulationRecords& records);
// The same, with the date and time line taken from `now` (written in the default locale's short
// date and long time formats).
QByteArray BuildSimulationCsv(const SimulationRecords& records, const QDateTime& now);

// Writes the file whole or not at all: on failure an earlier file of that name is untouched and
// `error` (when given) says why. Only a regular file is replaced (through a link, the file it
// leads to, and the link stays); a device, pipe, socket or folder is refused. Returns true when
// the file was written completely.
bool WriteSimulationCsv(const SimulationRecords& records, const QString& fileName, QString* error);
