#include "model/chemtype.h"

#include "model/convert.h"

int ChemTypeOfText(std::string_view text)
{
    return text == "1" ? 1 : text == "2" ? 2 : text == "3" ? 3 : 0;
}

float ChemTypeOfNumber(std::string_view text)
{
    return ToSingle(NumericValue(text)).value_or(0);
}
