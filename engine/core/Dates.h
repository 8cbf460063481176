#pragma once
// Dates and times as texts: parsing and the fixed culture's long forms. Independent of the process locale.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A date and time as written in a text, with the kind of time zone it was marked with.
struct DateTime {
    enum class Zone { Unspecified, Utc, Offset };
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    Zone zone = Zone::Unspecified;
    int offsetMinutes = 0;  ///< east of UTC; meaningful for Zone::Offset
};

/// Parses "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss[.fffffff]]" (a blank may stand for 'T') with an optional
/// "Z" or "+HH:mm" zone, and "MM/dd/yyyy[ HH:mm[:ss]][ AM|PM]". The fields stay as written; no zone
/// conversion is made.
std::optional<DateTime> parseDateTime(std::string_view text);
/// Long date in the fixed culture, "dddd, dd MMMM yyyy": "Wednesday, 14 July 2021".
std::string formatLongDate(const DateTime& dt);
/// Long time in the fixed culture, "HH:mm:ss".
std::string formatLongTime(const DateTime& dt);
/// Day of the week, 0 for Sunday.
int dayOfWeek(int year, int month, int day);

}  // namespace engine
