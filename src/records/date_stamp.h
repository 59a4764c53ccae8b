// The dates of the record tables: eight characters, day, month and a
// four-digit year (05032026 is 5 March 2026).
#pragma once

#include <string>
#include <string_view>

std::string MakeDateStamp(int day, int month, int year);
// Today's date from the system's local calendar.
std::string DateStamp();
// Eight digits: a date the screens can show. Anything else is kept as read
// (and written back) but shown as no date.
bool IsDateStamp(std::string_view date);
