/*
 * Gives the local time and formats, checks, parses and counts dates. SystemClock reads the real
 * local time. The three Format functions write fixed-width, zero-padded text. ParseDate accepts
 * only day/month/year made of digits and uses ValidDate to refuse days that do not exist.
 * DaysFromCivil turns a date into a day count so that two dates can be subtracted.
 */
#include "app/clock.h"

#include <cstdio>

#include "app/text.h"

namespace swiss {

DateTime SystemClock::Now() const {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  // localtime_r is the re-entrant POSIX form and fills the caller's tm.
  localtime_r(&now, &tm);
  // tm_year counts from 1900 and tm_mon from 0, so both are shifted.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string FormatDate(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.day, t.month, t.year);
  return buf;
}

std::string FormatDateIso(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::string FormatDateTime(const DateTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour,
                t.minute, t.second);
  return buf;
}

bool ValidDate(int day, int month, int year) {
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  // February has 28 days here; the leap-year case is handled below.
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int dim = kDays[month - 1];
  // This is the Gregorian rule: 2000 is a leap year, 1900 is not.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month == 2 && leap) dim = 29;
  return day <= dim;
}

bool ParseDate(const std::string& text, DateTime& out) {
  auto parts = Split(Trim(text), '/');
  if (parts.size() != 3) return false;
  for (auto& p : parts) {
    // A sign or a decimal point is refused even where IsNumeric would accept it.
    if (p.empty() || !IsNumeric(p) || p.find_first_of("+-.") != std::string::npos) return false;
  }
  // A part too long for int makes stoi throw instead of returning false.
  int d = std::stoi(parts[0]), m = std::stoi(parts[1]), y = std::stoi(parts[2]);
  if (!ValidDate(d, m, y)) return false;
  out = DateTime{y, m, d, 0, 0, 0};
  return true;
}

long DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the end of a year.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the count for 1 Jan 1970. Tracing (1970,1,1): y=1969, era=4, yoe=369, doy=306,
  // doe=135080, and 4*146097+135080-719468 gives 0.
  return era * 146097 + doe - 719468;
}

}  // namespace swiss
