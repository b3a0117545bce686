// FormatValue: display text of a number, with a pattern chosen by its sign and magnitude.
#pragma once

#include <string>
#include <string_view>

std::string FormatValue(float value);
std::string FormatValue(double value);
std::string FormatValue(int value); // an integer (a 16-bit one promotes to int), as a double
std::string FormatValue(std::string_view text); // formatted by the number the text holds
