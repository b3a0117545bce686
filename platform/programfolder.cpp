/*
 * Builds paths from the running executable's folder: that folder itself, a file in its Images/
 * subfolder, and the drawing folder, which a non-empty value set through SetDrawingFolder
 * replaces.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>

namespace
{
QString& drawingFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString ImageFile(const QString& name)
{
    return ProgramFolder() + QStringLiteral("/Images/") + name;
}

QString DrawingFolder()
{
    // An empty override, the starting value, falls back to Images/.
    if (!drawingFolderOverride().isEmpty())
        return drawingFolderOverride();
    return ProgramFolder() + QStringLiteral("/Images");
}

void SetDrawingFolder(const QString& folder)
{
    drawingFolderOverride() = folder;
}
