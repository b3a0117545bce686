// Building blocks of the environment subsystem's windows, placed in twips.
#pragma once

#include "widgets/controls.h"

#include <QString>

struct EnvColumn;
class QGroupBox;

namespace envui
{

// Titles the volume and density frames with the program's cubed sign in their units.
void SetVolumeDensityTitles(QGroupBox* volumes, QGroupBox* densities);

// The caption of a column's row, alike in the environment window and its confirmation window:
// its compartment's in the volume and density frames, else its own.
QString RowCaption(const EnvColumn& column);

} // namespace envui
