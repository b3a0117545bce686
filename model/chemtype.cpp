/*
 * Reads a type's leading number as a single, giving 0 when it lies out of range.
 */
#include "model/chemtype.h"

#include "model/convert.h"

float ChemTypeOfNumber(std::string_view text)
{
    return ToSingle(NumericValue(text)).value_or(0);
}
