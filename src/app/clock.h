// The program's clock, so tests can fix "now".
#pragma once

#include <ctime>
#include <string>

namespace swiss {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime t) : t_(t) {}
  DateTime Now() const override { return t_; }
  void Set(DateTime t) { t_ = t; }

 private:
  DateTime t_;
};

std::string FormatDate(const DateTime& t);           // dd/mm/yyyy
std::string FormatDateIso(const DateTime& t);        // yyyy-mm-dd
std::string FormatDateTime(const DateTime& t);       // dd/mm/yyyy hh:mm:ss
bool ValidDate(int day, int month, int year);
// Parses "dd/mm/yyyy"; false when the text is not a real date.
bool ParseDate(const std::string& text, DateTime& out);
// Days since 1 Jan 1970 (for date differences).
long DaysFromCivil(int year, int month, int day);

}  // namespace swiss
