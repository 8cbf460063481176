#pragma once
// Number formatting and parsing. Every function here is independent of the process locale: the decimal
// point is always '.', and nothing reads the C or C++ global locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// ---- Formatting ----

/// Plain decimal text rounded to 15 significant digits: no exponent, no trailing zeros, "-0" as "0".
std::string formatDouble(double value);
/// As formatDouble with 7 significant digits (single precision: 0.05f * 80 gives "4").
std::string formatFloat(float value);
/// Plain decimal text of the shortest form that reads back as the same double.
std::string formatRoundTrip(double value);
/// Plain decimal text of the shortest form that reads back as the same float.
std::string formatRoundTrip(float value);
/// formatDouble's text appended to `out`, without a text of its own (the JSON writer's numbers).
void appendDouble(std::string& out, double value);
/// formatFloat's text read back, without making it: true with `whole` when it has no fraction and fits
/// 64 bits, else false with `real`.
bool floatTextValue(float value, std::int64_t& whole, double& real);
/// The double that formatRoundTrip(value)'s text reads back as: the float's shortest digits; 0 for zero
/// and for values that are not finite.
double roundTripValue(float value);
/// Exactly `decimals` digits after the point, half away from zero on the shortest decimal form
/// (12.345 gives "12.35"). Non-finite values give "0" with the decimals.
std::string formatFixed(double value, int decimals);

enum class DigitGrouping { Western, Indian };
/// Puts "," separators into the whole part of a plain decimal text: Western 1,234,567; Indian 12,34,567.
std::string groupDigits(std::string_view plainDecimal, DigitGrouping grouping);
/// formatFixed, then grouped.
std::string formatGrouped(double value, int decimals, DigitGrouping grouping);
/// Clock text "MM : SS" from seconds: whole minutes (75 minutes show "75"), then the seconds part;
/// a negative or non-finite time shows "00 : 00".
std::string formatClock(double seconds);

// ---- Parsing (leading and trailing blanks allowed; none when the text is not a valid value) ----

/// Optional sign and digits, no fraction, within the 32-bit range.
std::optional<std::int32_t> parseInt32(std::string_view text);
/// Optional sign and digits, no fraction, within the 64-bit range.
std::optional<std::int64_t> parseInt64(std::string_view text);
/// Decimal with optional fraction and exponent; NaN, infinity, hex and overflow are refused.
std::optional<float> parseFloat(std::string_view text);
/// As parseFloat, double precision.
std::optional<double> parseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> parseBool(std::string_view text);
/// An amount typed by the player: optional sign, digits with "," allowed between digits ("1,00,000"),
/// optional "." and fraction digits. Exponents, NaN, infinity, hex and empty digit runs are refused.
std::optional<double> parseAmount(std::string_view text);

}  // namespace engine
