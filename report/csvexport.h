// The comma-separated export of the whole simulation.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The file's bytes, from the model records as Compute left them, dated now.
QByteArray BuildSimulationCsv();
// The same, with the date and time line taken from `now` (written in the default locale's short
// date and long time formats).
QByteArray BuildSimulationCsv(const QDateTime& now);

// Writes the file whole or not at all: on failure an earlier file of that name is untouched and
// `error` (when given) says why. Only a regular file is replaced (through a link, the file it
// leads to, and the link stays); a device, pipe, socket or folder is refused. Returns true when
// the file was written completely.
bool WriteSimulationCsv(const QString& fileName, QString* error);
