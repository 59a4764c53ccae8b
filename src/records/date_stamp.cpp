/*
 * Builds the eight-digit DDMMYYYY stamps of the record tables, either from given numbers or from
 * today's local date, and checks whether a stored string is one.
 */
#include "records/date_stamp.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

std::string MakeDateStamp(int day, int month, int year) {
  char text[16];
  // The clamps keep each part within its digit width, so the stamp is always eight characters: a
  // day of -4 prints as 00 and a year of 12345 as 9999.
  std::snprintf(text, sizeof text, "%02d%02d%04d", std::clamp(day, 0, 99), std::clamp(month, 0, 99),
                std::clamp(year, 0, 9999));
  return text;
}

std::string DateStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // localtime_r is the POSIX reentrant form. tm_mon counts from 0 and tm_year from 1900, hence the
  // additions.
  localtime_r(&now, &local);
  return MakeDateStamp(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

bool IsDateStamp(std::string_view date) {
  // The cast to unsigned char keeps isdigit defined for bytes above 127.
  return date.size() == 8 && std::all_of(date.begin(), date.end(), [](char ch) {
           return std::isdigit(static_cast<unsigned char>(ch)) != 0;
         });
}
