/*
 * Helpers shared by the environment windows' layout: frame titles that carry the program's cubed
 * sign, and row captions taken from the compartment list for volume and density rows, or from the
 * column itself otherwise.
 */
#include "environment/envlayout.h"

#include "common/compartmentcaptions.h"
#include "environment/envcolumns.h"
#include "model/model.h"

#include <QGroupBox>

namespace envui
{
void SetVolumeDensityTitles(QGroupBox* volumes, QGroupBox* densities)
{
    const QString cubed = QString::fromStdString(ProgramSetup.CubedSign);
    volumes->setTitle(QStringLiteral("Volumes (m") + cubed + QStringLiteral(")"));
    densities->setTitle(QStringLiteral("Densities (kg/m") + cubed + QStringLiteral(")"));
}

QString RowCaption(const EnvColumn& column)
{
    if (InCompartmentRows(column.group))
        return CompartmentCaptions()[size_t(RowOf(column))];
    return QString::fromUtf8(column.caption);
}

} // namespace envui
