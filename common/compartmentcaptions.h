// The seven compartment captions of the input windows' rows, in display order (air, aerosol,
// water, suspended particles, fish, soil, sediment), the parts of air and water indented.
#pragma once

#include <QString>
#include <array>

const std::array<QString, 7>& CompartmentCaptions();
