#include "convert.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The extent of a number at the start of `text`: [sign] digits [. digits] [E [sign] digits], with
// at least one mantissa digit. An "E" not followed by digits is not part of the number.
struct NumberSpan {
    size_t length = 0; // 0 when the text does not start with a number
    bool negative = false;
    size_t mantissaBegin = 0;
    size_t mantissaEnd = 0;
    int order = 0; // decimal order of magnitude of the first significant digit (saturated)
    bool allZero = true;
};

NumberSpan ScanNumber(std::string_view text)
{
    NumberSpan span;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        span.negative = text[i] == '-';
        ++i;
    }
    span.mantissaBegin = i;
    size_t digits = 0;
    long intDigits = 0; // significant digits before the point
    long leadingFractionZeros = 0;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
            if (c != '0')
                span.allZero = false;
            if (!seenPoint) {
                if (!span.allZero)
                    ++intDigits;
            } else if (span.allZero) {
                ++leadingFractionZeros;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return span;
    span.mantissaEnd = i;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size() && IsDigit(text[j]); ++j) {
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j] - '0');
            }
            if (expNegative)
                exponent = -exponent;
            i = j;
        }
    }
    span.length = i;
    const long order = (intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
    span.order = static_cast<int>(order);
    return span;
}

std::string_view SkipLeadingBlanks(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

// Decimal digits of |value| rounded to 15 significant digits: value = d0.d1d2... x 10^exponent.
struct Decimal {
    std::string digits; // 15 digits, digits[0] != '0' unless the value is 0
    int exponent = 0;
};

Decimal ToDecimal(double magnitude)
{
    Decimal d;
    std::array<char, 40> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                             std::chars_format::scientific, 14);
    std::string_view s(buf.data(), static_cast<size_t>(res.ptr - buf.data()));
    d.digits.push_back(s[0]);
    const size_t e = s.find('e');
    for (size_t k = 2; k < e; ++k)
        d.digits.push_back(s[k]);
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), d.exponent);
    return d;
}

// Adds one to a string of decimal digits ("999" becomes "1000").
void Increment(std::string& digits)
{
    for (size_t k = digits.size(); k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            return;
        }
        digits[k] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The first `count` significant digits of d, rounded half away from zero on the decimal digits.
std::string RoundDigits(const Decimal& d, long count)
{
    std::string kept;
    if (count > 0) {
        kept = d.digits.substr(0, static_cast<size_t>(std::min<long>(count, 15)));
        while (static_cast<long>(kept.size()) < count)
            kept.push_back('0');
    }
    if (count >= 0 && count < 15 && d.digits[static_cast<size_t>(count)] >= '5')
        Increment(kept);
    return kept;
}

bool AllZeros(std::string_view s)
{
    return s.find_first_not_of('0') == std::string_view::npos;
}

// |value| with exactly `decimals` decimals and at least one digit before the point; the minus
// sign is kept only when the rounded text is not all zeros.
std::string Fixed(double value, int decimals)
{
    const bool negative = std::signbit(value);
    std::string rounded; // round(|value| * 10^decimals) as digits
    if (value == 0) {
        rounded = "0";
    } else {
        const Decimal d = ToDecimal(std::fabs(value));
        rounded = RoundDigits(d, static_cast<long>(d.exponent) + 1 + decimals);
        if (rounded.empty())
            rounded = "0";
    }
    while (static_cast<int>(rounded.size()) < decimals + 1)
        rounded.insert(rounded.begin(), '0');
    std::string text;
    if (negative && !AllZeros(rounded))
        text.push_back('-');
    const size_t intLen = rounded.size() - static_cast<size_t>(decimals);
    text.append(rounded, 0, intLen);
    if (decimals > 0) {
        text.push_back('.');
        text.append(rounded, intLen, std::string::npos);
    }
    return text;
}

std::string ExponentText(int exponent)
{
    std::string text(1, exponent < 0 ? '-' : '+');
    const int a = exponent < 0 ? -exponent : exponent;
    if (a < 10)
        text.push_back('0');
    text += std::to_string(a);
    return text;
}

// "0.00E+00": one digit before the point, two decimals, signed exponent of at least two digits.
std::string Scientific(double value)
{
    if (value == 0)
        return "0.00E+00";
    Decimal d = ToDecimal(std::fabs(value));
    std::string kept = RoundDigits(d, 3);
    int exponent = d.exponent;
    if (kept.size() > 3) { // 9.995 carried to 10.0
        kept.resize(3);
        ++exponent;
    }
    std::string text;
    if (value < 0)
        text.push_back('-');
    text.push_back(kept[0]);
    text.push_back('.');
    text.append(kept, 1, 2);
    text += 'E';
    text += ExponentText(exponent);
    return text;
}

// "#.###": at most three decimals, no leading or trailing zeros; the point is always written.
std::string OptionalDigits(double value)
{
    std::string fixed = Fixed(value, 3);
    const size_t point = fixed.find('.');
    std::string intPart = fixed.substr(0, point);
    std::string frac = fixed.substr(point + 1);
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    std::string sign;
    if (!intPart.empty() && intPart[0] == '-') {
        sign = "-";
        intPart.erase(0, 1);
    }
    if (intPart == "0")
        intPart.clear();
    return sign + intPart + "." + frac;
}

std::string General(double value, int precision)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    if (value == 0)
        return "0";
    std::array<char, 48> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general,
                             precision);
    std::string text(buf.data(), res.ptr);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    return text;
}

// A mark of a scale as decimal digits: digits[0].digits[1..] x 10^exponent, rounded to 12
// significant digits (which drops the error of adding up the steps) and without trailing zeros; no
// digits for zero.
struct MarkDecimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

MarkDecimal ToMarkDecimal(double value, int power)
{
    MarkDecimal d;
    if (value == 0)
        return d;
    d.negative = value < 0;
    std::array<char, 40> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::scientific, 11);
    const std::string_view s(buf.data(), size_t(res.ptr - buf.data()));
    const size_t e = s.find('e');
    d.digits.push_back(s[0]);
    d.digits.append(s.substr(2, e - 2));
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), d.exponent);
    d.exponent += power;
    return d;
}

// "1500", "0.00015": every digit, no exponent.
std::string PlainForm(const MarkDecimal& d)
{
    if (d.digits.empty())
        return "0";
    std::string text;
    if (d.exponent < 0) {
        text = "0." + std::string(size_t(-d.exponent - 1), '0') + d.digits;
    } else {
        const size_t whole = size_t(d.exponent) + 1;
        text = d.digits.substr(0, whole);
        text.append(whole - text.size(), '0');
        if (d.digits.size() > whole)
            text += "." + d.digits.substr(whole);
    }
    return (d.negative ? "-" : "") + text;
}

// "1.5e+06" with `decimals` digits after the point, the exponent of at least two digits.
std::string ExponentForm(const MarkDecimal& d, size_t decimals)
{
    std::string mantissa = d.digits.empty() ? std::string("0") : d.digits;
    mantissa.append(decimals + 1 - mantissa.size(), '0');
    if (decimals > 0)
        mantissa.insert(1, 1, '.');
    const std::string power = std::to_string(std::abs(d.exponent));
    return (d.negative ? "-" : "") + mantissa + (d.exponent < 0 ? "e-" : "e+") +
           (power.size() < 2 ? "0" : "") + power;
}

} // namespace

double NumericValue(std::string_view text)
{
    text = SkipLeadingBlanks(text);
    const NumberSpan span = ScanNumber(text);
    if (span.length == 0)
        return 0;
    // from_chars takes no leading '+'.
    const size_t begin = (text[0] == '+') ? 1 : 0;
    double value = 0;
    auto res = std::from_chars(text.data() + begin, text.data() + span.length, value);
    if (res.ec == std::errc::result_out_of_range) {
        const double inf = std::numeric_limits<double>::infinity();
        if (span.allZero)
            value = 0;
        else if (span.order > 0)
            value = inf;
        else
            value = 0;
        if (span.negative)
            value = -value;
    }
    return value;
}

bool IsNumeric(std::string_view text)
{
    text = SkipLeadingBlanks(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return false;
    return ScanNumber(text).length == text.size();
}

// The value as the shortest decimal that reads back as exactly this value, cut to at most
// `maxDigits` significant digits.
template <class T> double ShortestDecimal(T value, int maxDigits)
{
    if (value == 0 || !std::isfinite(value))
        return static_cast<double>(value);
    std::array<char, 64> buf{};
    auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    int digits = 0;
    for (const char* p = buf.data(); p != r.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            ++digits;
    if (digits > maxDigits)
        r = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<double>(value),
                          std::chars_format::scientific, maxDigits - 1);
    double decimal = 0;
    std::from_chars(buf.data(), r.ptr, decimal);
    return decimal;
}

// The plain text form is the shortest text that reads back as the value, with at most 7 (single)
// or 15 (double) significant digits: a single 9E+09 gives "9E+09", not "8.999999E+09".
std::string PlainText(float value)
{
    return General(ShortestDecimal(value, 7), 7);
}

std::string PlainText(double value)
{
    return General(ShortestDecimal(value, 15), 15);
}

std::string PlainText(int value)
{
    return std::to_string(value);
}

std::string FormatPattern(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return "";
    if (pattern == "Scientific")
        return Scientific(value);
    if (pattern == "#.###")
        return OptionalDigits(value);
    if (pattern == "0")
        return Fixed(value, 0);
    if (pattern.size() >= 3 && pattern.substr(0, 2) == "0." &&
        pattern.find_first_not_of('0', 2) == std::string_view::npos)
        return Fixed(value, static_cast<int>(pattern.size() - 2));
    return "";
}

// The print form writes 7 or 15 significant digits as a general format does, not the shortest text.
std::string PrintForm(float value)
{
    const std::string text = General(static_cast<double>(std::fabs(value)), 7);
    return (value < 0 ? "-" : " ") + text + " ";
}

std::string PrintForm(double value)
{
    const std::string text = General(std::fabs(value), 15);
    return (value < 0 ? "-" : " ") + text + " ";
}

std::string PrintForm(int value)
{
    return PrintForm(static_cast<double>(value));
}

std::optional<float> ToSingle(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double magnitude = std::fabs(value);
    if (magnitude > static_cast<double>(FLT_MAX)) {
        // Values within half a unit of the last place above FLT_MAX still round to FLT_MAX.
        const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
        if (magnitude >= limit)
            return std::nullopt;
        return value < 0 ? -FLT_MAX : FLT_MAX;
    }
    return static_cast<float>(value);
}

float RoundedToSingle(double value)
{
    if (std::fabs(value) <= static_cast<double>(FLT_MAX))
        return static_cast<float>(value); // in range: the plain conversion rounds to nearest
    if (const auto single = ToSingle(value))
        return *single;
    if (value > 0)
        return std::numeric_limits<float>::infinity();
    if (value < 0)
        return -std::numeric_limits<float>::infinity();
    return std::numeric_limits<float>::quiet_NaN();
}

std::string ExactText(double value)
{
    std::string text = PlainText(value);
    if (NumericValue(text) != value) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        if (ec == std::errc())
            text.assign(buf, end);
    }
    return text;
}

std::vector<std::string> ScaleTexts(const std::vector<double>& marks, int power)
{
    std::vector<MarkDecimal> decimals;
    bool exponent = false;
    size_t digits = 1;
    for (double t : marks) {
        const MarkDecimal& d = decimals.emplace_back(ToMarkDecimal(t, power));
        if (!d.digits.empty()) {
            // Where "%g" would write an exponent.
            exponent = exponent || d.exponent < -4 || d.exponent >= 6;
            digits = std::max(digits, d.digits.size());
        }
    }
    std::vector<std::string> texts;
    for (const MarkDecimal& d : decimals)
        texts.push_back(exponent ? ExponentForm(d, digits - 1) : PlainForm(d));
    return texts;
}
