// The values derived from the chemical in more than one place, each by one rule that every writer
// and reader calls: a temperature in kelvin, the air density at the data temperature and the
// captions it is shown in, the chemical's state at its data temperature, and a time in hours as
// days. A single is rounded once, by RoundedToSingle (model/convert.h).
#pragma once

#include "model/model.h"

#include <string>
#include <string_view>

// A temperature in degrees C in kelvin (C + 273.15), in single precision: DataTempK, written by the
// chemical window's O&K and by the engine, and the engine's MeltPointK.
float CelsiusToKelvin(float celsius);

// The density of air (kg/m3) at a data temperature in kelvin: 2938.425 / 8.314 / T, in single
// precision.
float AirDensity(float dataTempK);

// The air density in each form the program writes it. As the environment window opens, its
// caption shows the chemical step's density with at most three decimals and no leading zero
// ("#.###": 1.1854132 gives "1.185", 0.5 gives ".5").
std::string AirDensityCaption(float density);
// With the row its load shows first or a name picked from its list shows, on its New and when its
// load can read no row, the caption has three decimals and a leading zero ("0.000": 0.5 gives
// "0.500"); the printed report's environment table prints it so.
std::string AirDensityRowCaption(float density);
// A snapshot writes the caption back as the plain text of its number (0.5 gives "0.5").
std::string AirDensityRestoredCaption(float density);
// The air density the environment window stores back from its caption: the caption's number in
// single precision, so a caption of AirDensityCaption keeps the density rounded to three
// decimals; an emptied caption gives 0.
float AirDensityOfCaption(std::string_view caption);

// True when a type 1 chemical is a solid at its data temperature: the melting point lies strictly
// above it (both in degrees C as held); equal temperatures count as liquid.
bool IsSolid(const ChemParamsRec& chem);

// A time in hours as days (h / 24), in single precision.
float HoursToDays(float hours);
