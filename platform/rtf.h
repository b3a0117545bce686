// RTF texts shown in the program's viewers: the reader's result turned into a QTextDocument.
#pragma once

#include "platform/rtfparse.h"

class QByteArray;
class QString;
class QTextDocument;

// Replaces the document's contents by the RTF text.
void RtfToDocument(const QByteArray& rtfText, QTextDocument& doc);
void RtfToDocument(const rtf::Document& parsed, QTextDocument& doc);

// Reads an RTF file into the document. A file that cannot be read leaves the document empty and
// returns false.
bool LoadRtfFile(const QString& path, QTextDocument& doc);
