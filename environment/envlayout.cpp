#include "environment/envlayout.h"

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

const std::array<QString, 3>& ResidenceRows()
{
    static const std::array<QString, 3> rows{QStringLiteral("Air"), QStringLiteral("Water"),
                                             QStringLiteral("Sediment (burial)")};
    return rows;
}

const std::array<QString, 4>& CarbonRows()
{
    static const std::array<QString, 4> rows{QStringLiteral("Susp. Particles"),
                                             QStringLiteral("Fish Lipid"), QStringLiteral("Soil"),
                                             QStringLiteral("Sediment")};
    return rows;
}

} // namespace envui
