/*
 * Splits the stored dd/mm/yyyy date into day, month and year, and turns it into the stem that
 * published file names use. A part that is too short or fails IsNumeric becomes 0, so an empty
 * date gives the stem "00-0" with no month.
 */
#include "publish/event_date.h"

#include <fmt/format.h>

#include <array>

#include "app/text.h"

namespace swiss {

EventDateParts ParseEventDate(const EventRecord& ev) {
  std::string d = ev.EventDate.Get();
  auto number = [&](size_t pos, size_t len) {
    if (d.size() < pos + len) return 0;
    std::string part = d.substr(pos, len);
    return IsNumeric(part) ? std::stoi(part) : 0;
  };
  return {number(0, 2), number(3, 2), number(6, 4)};
}

std::string DateStem(const EventRecord& ev) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  EventDateParts p = ParseEventDate(ev);
  std::string mon = p.month >= 1 && p.month <= 12 ? kMonths[static_cast<size_t>(p.month - 1)] : "";
  return fmt::format("{}{:02d}-{}", mon, p.day, p.year);
}

}  // namespace swiss
