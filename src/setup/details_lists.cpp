/*
 * Holds the fixed choices of the details screen as function-local statics built on first use, and
 * converts between list positions and the values stored for them. Scale lists map both ways,
 * falling back to position 0 when a code or position is unknown; the scale texts are indexed
 * directly by code and give empty text outside it.
 */
#include "setup/details_lists.h"

#include <algorithm>

namespace swiss {

const std::vector<std::string>& DetailsCountries() {
  // clang-format off
  static const std::vector<std::string> kCountries = {
      "Albania", "Antigua", "Argentina", "Aruba", "Australia", "Austria", "Bahamas", "Bahrain",
      "Bangladesh", "Barbados", "Belarus", "Belgium", "Bermuda", "Bolivia", "Botswana", "Brazil",
      "Brunei", "Bulgaria", "Canada", "Channel Islands", "Chile", "China", "Chinese Tapei",
      "Colombia", "Costa Rica", "Croatia", "Cyprus", "Czech Republic", "Denmark", "Djibouti",
      "Dominica", "Dubai", "Ecuador", "Egypt", "Eire", "England", "Estonia", "Faroe Islands",
      "Finland", "France", "French Guyana", "French Poly", "Germany", "Greece", "Guadelope",
      "Guatemala", "Haiti", "Hong Kong", "Hungary", "Iceland", "India", "Indonesia", "Ireland",
      "Isle of Man", "Israel", "Italy", "Ivory Coast", "Jamaica", "Japan", "Jordan", "Kenya",
      "Korea", "Kuwait", "Latvia", "Lebanon", "Liechtenstein", "Lithuania", "Luxembourg", "Macau",
      "Madagascar", "Malaysia", "Malta", "Martinique", "Mauritias", "Mexico", "Monaco", "Morocco",
      "Nepal", "Netherlands", "New Caledonia", "New Zealand", "Niger", "Nigeria",
      "Northern Island", "Norway", "Not Listed", "Nth.Antilles", "Overseas", "Pakistan",
      "Palestine", "Panama", "Paraguay", "Peru", "Philippines", "Poland", "Portugal", "Qatar",
      "Republic of Korea", "Reunion", "Romania", "Russia", "San Marino", "Saudi Arabia",
      "Scotland", "Singapore", "Slovakia", "Slovenia", "South Africa", "South Korea", "Spain",
      "Sri Lanka", "Sultanate of Oman", "Surinam", "Sweden", "Switzerland", "Syria", "Tanzania",
      "Thailand", "Trinidad", "Tunisia", "Turkey", "Ukrainia", "Uruguay", "Uzbekistan", "Vanuatu",
      "Venezuela", "Virgin Island", "Wales", "Yugoslavie", "Zambia", "Zimbabwe"};
  // clang-format on
  return kCountries;
}

int CountryPosition(const std::string& country) {
  const auto& list = DetailsCountries();
  // Exact, case-sensitive match against the list.
  auto it = std::find(list.begin(), list.end(), country);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

const std::vector<VPScaleEntry>& VPScaleList() {
  // List order differs from the stored code: position 0 stores code 7, while code 0 shows at
  // position 6.
  static const std::vector<VPScaleEntry> kScales = {
      {"WBF Discrete", 7}, {"WBF Continuous", 6}, {"SBU", 1},         {"IRL", 3}, {"ACBL20", 4},
      {"ACBL30", 5},       {"HRA pre-1/9/13", 0}, {"WBF pre-2013", 2}};
  return kScales;
}

int VPScalePositionOfCode(int code) {
  const auto& list = VPScaleList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].code == code) return static_cast<int>(i);
  }
  // An unknown code shows position 0: VPScalePositionOfCode(9) gives 0, which stores code 7 when
  // saved again.
  return 0;
}

int VPScaleCodeAtPosition(int position) {
  const auto& list = VPScaleList();
  // An out-of-range position falls back to position 0, so code 7 is returned.
  if (position < 0 || position >= static_cast<int>(list.size())) position = 0;
  return list[static_cast<size_t>(position)].code;
}

std::vector<std::string> NumberList(int from, int to) {
  std::vector<std::string> list;
  // Inclusive at both ends; empty when from is greater than to.
  for (int i = from; i <= to; ++i) list.push_back(std::to_string(i));
  return list;
}

const std::vector<std::string>& DayList() {
  static const std::vector<std::string> kDays = [] {
    std::vector<std::string> d;
    // Zero-padded to two digits: 1 gives "01", 31 gives "31".
    for (int i = 1; i <= 31; ++i) d.push_back((i < 10 ? "0" : "") + std::to_string(i));
    return d;
  }();
  return kDays;
}

const std::vector<std::string>& MonthList() {
  static const std::vector<std::string> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return kMonths;
}

const std::vector<std::string>& YearList() {
  // Built once from the year constants: 58 entries.
  static const std::vector<std::string> kYears = NumberList(kFirstListYear, kLastListYear);
  return kYears;
}

namespace {

struct ScaleTexts {
  const char* confirm;
  const char* title;
};

// Indexed by VPScale code.
constexpr ScaleTexts kScaleTexts[] = {
    {" HRA VP Scale", "HRA VPs"},      {" SBU VP Scale", "SBU VPs"},
    {" WBF VP Scale", "WBF VPs"},      {" CBAI VP Scale", "IRL VPs"},
    {" ACBL20 VP Scale", "ACBL20VPs"}, {" ACBL30 VP Scale", "ACBL30VPs"},
    {" WBF-C VP Scale", "WBF-C VPs"},  {" WBF-D VP Scale", "WBF-D VPs"}};

}  // namespace

std::string ConfirmScaleName(int code) {
  // The array index is the code itself: code 6 gives " WBF-C VP Scale", code 3 gives " CBAI VP
  // Scale".
  if (code < 0 || code >= static_cast<int>(std::size(kScaleTexts))) return {};
  return kScaleTexts[code].confirm;
}

std::string TitleScaleText(int code) {
  if (code < 0 || code >= static_cast<int>(std::size(kScaleTexts))) return {};
  return kScaleTexts[code].title;
}

std::vector<std::string> T3LowBoardList() {
  // Position 0 holds the "same as table 1" text, so position p (1..53) shows board p and the
  // position can be stored as the board number.
  std::vector<std::string> list{kSameAsTripleTable1};
  for (int i = 1; i <= 53; ++i) list.push_back(std::to_string(i));
  return list;
}

}  // namespace swiss
