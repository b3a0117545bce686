/*
 * Hands out the seven compartment captions from one array, built on first use and kept for the
 * program's life.
 */
#include "common/compartmentcaptions.h"

const std::array<QString, 7>& CompartmentCaptions()
{
    static const std::array<QString, 7> captions{
        QStringLiteral("Air"),     QStringLiteral("   Aerosol"),
        QStringLiteral("Water"),   QStringLiteral("   Susp. Particles"),
        QStringLiteral("   Fish"), QStringLiteral("Soil"),
        QStringLiteral("Sediment")};
    return captions;
}
