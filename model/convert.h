// Number and text conversions used by every window, independent of the locale: the decimal mark
// is always "." (Qt sets the C library's locale from the environment, so printf, strtod and
// streams are never used for numbers here).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The number spelled by the text's leading characters (after leading blanks); 0 when they spell
// none. "12abc" gives 12, "" gives 0, "1E" gives 1. A number beyond the double range gives +-inf.
double NumericValue(std::string_view text);

// True when the whole text (leading and trailing blanks aside) is one number.
bool IsNumeric(std::string_view text);

// The plain text form: the shortest text of the value with at most 7 significant digits for a
// single and 15 for a double ("0.5", "1000", "1E+10", "-2.5E-07").
std::string PlainText(float value);
std::string PlainText(double value);
std::string PlainText(int value); // an integer (a 16-bit one promotes to int): all its digits
// The plain text form of a double where it reads back as the same number, else the shortest
// text that does (more than fifteen digits).
std::string ExactText(double value);

// Pattern formats: "0", "0.0", "0.00", "0.000", "0.0000", "#.###" and "Scientific".
std::string FormatPattern(double value, std::string_view pattern);

// The print form of the comma-separated file: "-" or " ", the number in general form with at most
// 7 (single) or 15 (double) significant digits and a leading zero before the point, then " ".
std::string PrintForm(float value);
std::string PrintForm(double value);
std::string PrintForm(int value);

// A double narrowed to a single; nothing when it is not finite or lies beyond the single range.
std::optional<float> ToSingle(double value);
// A double rounded once to a single: beyond the single range an infinity of its sign, where an
// out-of-range conversion would be undefined; NaN stays NaN. The one rounding to single precision:
// the engine's results, the derived values and the numbers read from the boxes (ReadSingle).
float RoundedToSingle(double value);

// The texts of the marks of one scale (a chart's value axis), mark i standing for
// marks[i] x 10^power, all in one number form: written out in full ("0", "500", "0.25"), or, where
// any of them needs an exponent (as "%g" sees it: below 1E-4 or from 1E+6 on), all in exponent
// form with as many digits as the longest of them needs ("0.0e+00", "5.0e+05", "1.5e+06").
std::vector<std::string> ScaleTexts(const std::vector<double>& marks, int power = 0);
