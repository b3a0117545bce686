/*
 * Each numeric rule widens its single input to double, does its arithmetic there and rounds once
 * with RoundedToSingle; the caption rules hand the density to a pattern, plain-text or
 * number-reading helper.
 */
#include "model/derivedvalues.h"

#include "model/convert.h"

float CelsiusToKelvin(float celsius)
{
    // 25 gives 298.15 in double, then the nearest single.
    return RoundedToSingle(static_cast<double>(celsius) + 273.15);
}

float AirDensity(float dataTempK)
{
    return RoundedToSingle(2938.425 / 8.314 / static_cast<double>(dataTempK));
}

std::string AirDensityCaption(float density)
{
    return FormatPattern(density, "#.###");
}

std::string AirDensityRowCaption(float density)
{
    return FormatPattern(density, "0.000");
}

std::string AirDensityRestoredCaption(float density)
{
    return PlainText(density);
}

float AirDensityOfCaption(std::string_view caption)
{
    return RoundedToSingle(NumericValue(caption));
}

bool IsSolid(const ChemParamsRec& chem)
{
    return chem.MeltPoint > chem.DataTemp;
}

float HoursToDays(float hours)
{
    return RoundedToSingle(static_cast<double>(hours) / 24);
}
