// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace numtext::detail {

Scientific ToScientific(double finiteValue, int significantDigits) {
    // Room for the sign, 17 significant digits, point and a three-digit exponent.
    char buffer[40];
    // to_chars precision counts the digits after the point, so significantDigits - 1 gives exactly
    // significantDigits digits: 1234.5 at 3 writes "1.23e+03", giving digits "123" and exponent 3.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, finiteValue,
                                         std::chars_format::scientific, significantDigits - 1);
    (void)ec; // the buffer always fits a finite double at this precision
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));

    Scientific result;
    if (!text.empty() && text.front() == '-') {
        result.negative = true;
        text.remove_prefix(1);
    }
    // Scientific format always writes an exponent, so e is found and text[e + 1] is the exponent's
    // sign.
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            result.buffer[result.count++] = c;
        }
    }
    // Integer from_chars takes a leading minus but no plus: "e+03" is read from "03" as 3, and
    // "e-05" from "-05" as -5.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    result.exponent);
    return result;
}

std::string_view NonFiniteText(double value) {
    // NaN is tested first because every comparison with it is false, so it would otherwise read as
    // "Infinity".
    if (std::isnan(value)) {
        return "Not a number";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string ExponentText(int exponent) {
    // Example: -5 gives "E-" and "5", padded to "E-05"; 308 gives "E+308"; 0 gives "E+00".
    std::string text = exponent < 0 ? "E-" : "E+";
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2) {
        text.push_back('0');
    }
    return text + digits;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

long long AppendExponentDigit(long long exponent, char digit) {
    constexpr long long kSaturated = 1'000'000'000'000LL;
    // Below the cap the value is under 10^12, so ten times it plus a digit stays far inside long
    // long: 12 then '3' gives 123.
    return exponent >= kSaturated ? kSaturated : exponent * 10 + (digit - '0');
}

std::optional<double> DecimalToDouble(bool negative, std::string_view intDigits, std::string_view fracDigits,
                                      long long exponent) {
    const double zero = 0.0; // -0 and a negative underflow are zero, without a sign
    // Leading zeros of the integer part carry no magnitude; stripping them lets magnitude count
    // only significant places: "012.50" gives "12" and magnitude 2.
    while (!intDigits.empty() && intDigits.front() == '0') {
        intDigits.remove_prefix(1);
    }
    // value = 0.significant x 10^magnitude
    long long magnitude = exponent + static_cast<long long>(intDigits.size());
    if (intDigits.empty()) {
        // Without integer digits each leading fraction zero lowers magnitude: ".005" gives "5"
        // with magnitude -2, that is 0.5 x 10^-2.
        while (!fracDigits.empty() && fracDigits.front() == '0') {
            fracDigits.remove_prefix(1);
            --magnitude;
        }
    }
    while (!fracDigits.empty() && fracDigits.back() == '0') {
        fracDigits.remove_suffix(1);
    }
    if (intDigits.empty() && fracDigits.empty()) {
        return zero;
    }
    // Far outside the double range either way; keeps the exponent text small for from_chars.
    if (magnitude > 400) {
        return std::nullopt;
    }
    if (magnitude < -400) {
        return zero;
    }
    // The point's place is carried by magnitude alone: "12" and "5" with magnitude 2 read as 0.125
    // x 10^2 = 12.5.
    std::string digits(intDigits);
    digits.append(fracDigits);
    const double value = NearestDouble(negative, digits, magnitude);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    if (value == 0.0) {
        return zero;
    }
    return value;
}

double NearestDouble(bool negative, const std::string& digits, long long magnitude) {
#if defined(__cpp_lib_to_chars)
    std::string normal = negative ? "-0." : "0.";
    normal.append(digits).append("e").append(std::to_string(magnitude));
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    (void)ptr;
    // On this error from_chars leaves value untouched, so the result is set from the side of the
    // range it fell off.
    if (ec == std::errc::result_out_of_range) {
        return magnitude > 0 ? HUGE_VAL : 0.0;
    }
    return value;
#else
    // The C library's strtod rounds as exactly; it reads the point the locale writes.
    std::string normal = negative ? "-0" : "0";
    normal.append(std::localeconv()->decimal_point)
        .append(digits)
        .append("e")
        .append(std::to_string(magnitude));
    const double value = std::strtod(normal.c_str(), nullptr);
    return negative ? -std::fabs(value) : std::fabs(value);
#endif
}

} // namespace numtext::detail
