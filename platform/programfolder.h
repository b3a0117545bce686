// The program's folder: the executable with its run-time data beside it, DataFile/ (the
// databases), HelpFile/ (the help texts) and Images/ (icons and drawings).
#pragma once

#include <QString>

QString ProgramFolder();

// An icon or picture of Images/ beside the program, by its file name.
QString ImageFile(const QString& name);

// The folder the diagram drawings are read from: Images/ beside the program unless a test set
// another.
QString DrawingFolder();
void SetDrawingFolder(const QString& folder); // empty: back to the program's own folder
