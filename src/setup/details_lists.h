// The fixed lists of the event details screen: countries, VP scales with their stored codes, the
// date lists, and the texts each scale and results mode shows in titles and confirmations.
#pragma once

#include <string>
#include <vector>

namespace swiss {

// The 131 countries of cboCountry, in list order.
const std::vector<std::string>& DetailsCountries();
// Position of a country in DetailsCountries(); -1 when it is not listed.
int CountryPosition(const std::string& country);

// One entry of cboVPScale: its caption and the VPScale code it stores.
struct VPScaleEntry {
  const char* caption;
  int code;
};
const std::vector<VPScaleEntry>& VPScaleList();
// List position shown for a stored VPScale code; a code with no position shows position 0.
int VPScalePositionOfCode(int code);
// Code stored for a list position (position 0's code when out of range).
int VPScaleCodeAtPosition(int position);

// Date lists: "01".."31", "Jan".."Dec", "2003".."2060".
const std::vector<std::string>& DayList();
const std::vector<std::string>& MonthList();
const std::vector<std::string>& YearList();
inline constexpr int kFirstListYear = 2003;
inline constexpr int kLastListYear = 2060;

// Texts by VPScale code: " HRA VP Scale" (confirmation) and "HRA VPs" (title); empty for an
// unknown code.
std::string ConfirmScaleName(int code);
std::string TitleScaleText(int code);

// Number lists of the movement combos: board sets 1..32, high board 20..56, triple table 1 low
// board 1..48, triple table 3 "=Triple Table 1" then 1..53, number of tables 0..100.
std::vector<std::string> NumberList(int from, int to);
inline constexpr const char* kSameAsTripleTable1 = "=Triple Table 1";
std::vector<std::string> T3LowBoardList();

}  // namespace swiss
