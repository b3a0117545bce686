// Building blocks of the environment subsystem's windows, placed in twips.
#pragma once

#include "widgets/controls.h"

#include <QString>
#include <array>

class QGroupBox;

namespace envui
{

// Titles the volume and density frames with the program's cubed sign in their units.
void SetVolumeDensityTitles(QGroupBox* volumes, QGroupBox* densities);

// Row captions of the residence-time frame and of the organic-carbon frame, alike in the
// environment window and its confirmation window (the volume and density frames take
// CompartmentCaptions()).
const std::array<QString, 3>& ResidenceRows();
const std::array<QString, 4>& CarbonRows();
// The density frame's rows that hold a value of the environment; rows 0 and 2 show the fixed air
// and water densities.
inline constexpr std::array<int, 5> DensityRows{1, 3, 4, 5, 6};

} // namespace envui
