/*
 * Edits the event's prize list as a 20-row grid of category and number-of-places text, then writes
 * it back to the current event record. Form_Load copies the stored prizes into msgPrizes, and the
 * click and key handlers edit the cell at row and col. cmdOK_Click runs ValidPrizes, then
 * StorePrizes, then BackupEvent, and sets leave to return to the event details screen only when
 * all of them succeed. StorePrizes converts the places text with stod without checking it, so it
 * depends on ValidPrizes having passed first.
 */
#include "setup/prizes_screen.h"

#include <cmath>

#include "app/error.h"
#include "app/text.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

// Places above this do not fit the stored byte.
constexpr double kMaxPlaces = 255;

// A row's category as it is compared and stored: trimmed and upper-cased, so "p " counts as the
// leading-place category "P". An empty result means the row is skipped.
std::string Category(const std::array<std::string, 2>& cells) { return ToUpper(Trim(cells[0])); }

}  // namespace

std::vector<std::string> PrizesScreen::Headings() { return {"CATEGORY", "NUMBER OF PLACES"}; }

std::vector<std::string> PrizesScreen::Labels() {
  return {"PRIZE AWARDS / QUALIFIERS",
          "Category P reserved as prizes for leading places",
          "Category 1,2,3 reserved for qualifying places in flights Q1,Q2,Q3",
          "Other suggested Categories:",
          "V = Veterans, S = Seniors, J = Juniors",
          "M = Men, L = Ladies, X = Mixed, F = Flitch (Married Couples)",
          "N = NonExpert, T = below Tourn Master etc",
          "Assign categories to contestants on the Properties screen",
          "Prize Awards should be specified in priority order to cater for competitors with more "
          "than one category."};
}

void PrizesScreen::Form_Load() {
  try {
    caption = ws_.EventTitle;
    // Every row is cleared first, so rows past the stored prizes show blank.
    for (auto& r : msgPrizes) r = {};
    const EventRecord& ev = ws_.Current();
    for (int i = 1; i <= kRows; ++i) {
      const Prize& p = ev.Prizes(i);
      // The stored list ends at the first blank category, and entries after it are not shown.
      if (p.PrizeCategory.Blank()) break;
      // A stored count of 0 places shows as an empty cell.
      msgPrizes[static_cast<size_t>(i)] = {p.PrizeCategory.Get(),
                                           p.Places != 0 ? std::to_string(p.Places) : ""};
    }
    row = 1;
    col = kColCategory;
  } catch (...) {
    ReportCurrentError(ws_.ui, "Form_Load", kForm, true);
  }
}

void PrizesScreen::msgPrizes_Click(int r, int c) {
  // Clicks outside rows 1..kRows or the two columns are ignored, which keeps Current() inside
  // msgPrizes.
  if (r >= 1 && r <= kRows && c >= 0 && c < kColCount) {
    row = r;
    col = c;
  }
}

void PrizesScreen::msgPrizes_KeyPress(int key_ascii) {
  if (key_ascii == kKeyBackspace) {
    std::string& text = Current();
    // Remove one whole character, not a byte of one.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
      text.pop_back();
    }
    if (!text.empty()) text.pop_back();
  } else if (key_ascii == kKeyEnter) {
    // Enter moves down one row in the same column, wrapping from row 20 back to row 1.
    row = row >= kRows ? 1 : row + 1;
  } else if (key_ascii >= 30 && key_ascii <= 136) {
    // The code is taken as a single byte, converted with Cp1252ToUtf8 and then appended, so the
    // cell text stays UTF-8 for Backspace.
    Current() += Cp1252ToUtf8(std::string(1, static_cast<char>(key_ascii)));
  }
}

void PrizesScreen::msgPrizes_Delete() { Current().clear(); }

void PrizesScreen::cmdClear_Click() {
  // The second button is the default, so the grid is cleared only on an explicit Yes.
  if (ws_.ui.YesNo("Clear out all the entries in the grid?", DefaultButton::kSecond) !=
      kAnswerYes) {
    return;
  }
  for (auto& r : msgPrizes) r = {};
}

bool PrizesScreen::ValidPrizes() {
  // Every row that will be stored is checked, also those after a blank row.
  for (int r = 1; r <= kRows; ++r) {
    const auto& cells = msgPrizes[static_cast<size_t>(r)];
    // A row with a blank category is skipped, whatever its places text holds.
    if (Category(cells).empty()) continue;
    const std::string number = Trim(cells[kColPlaces]);
    if (!IsNumeric(number)) {
      ws_.ui.Message("NonNumeric Number of Prizes on line " + std::to_string(r));
      return false;
    }
    // The value is rounded to the nearest whole number. For example, "2.4" gives 2, while "0.4"
    // gives 0 and fails the range check.
    const double places = std::nearbyint(std::stod(number));
    if (places < 1 || places > kMaxPlaces) {
      ws_.ui.Message("Invalid Number of Prizes on line " + std::to_string(r));
      return false;
    }
  }
  return true;
}

void PrizesScreen::StorePrizes() {
  EventRecord& ev = ws_.Current();
  // The whole list is reset first, so entries from an earlier, longer list do not remain behind
  // the new ones.
  ev.Prizes.Fill(Prize{});
  int n = 0;
  // n counts across both passes, so prizes are packed from slot 1 with no gaps for blank rows.
  auto store = [&](bool leading) {
    for (int r = 1; r <= kRows; ++r) {
      const auto& cells = msgPrizes[static_cast<size_t>(r)];
      const std::string category = Category(cells);
      // The first pass keeps only "P" rows and the second keeps the rest, each in grid order. For
      // example, the rows "J 2", "P 3", "V 1" are stored as P 3, J 2, V 1.
      if (category.empty() || (category == "P") != leading) continue;
      Prize& p = ev.Prizes(++n);
      p.PrizeCategory = category;
      // The narrowing cast stays in range because ValidPrizes limited places to 1..255.
      p.Places = static_cast<uint8_t>(std::nearbyint(std::stod(Trim(cells[kColPlaces]))));
    }
  };
  store(true);
  store(false);
}

void PrizesScreen::cmdOK_Click() {
  try {
    // When any row is faulty nothing is stored; its message has already been shown.
    if (!ValidPrizes()) return;
    StorePrizes();
    // If the backup fails, leave stays kStay and the screen remains open.
    if (!BackupEvent(ws_, ws_.CurrentEvent)) return;
    leave = Leave::kEventDetails;
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdOK_Click", kForm, true);
  }
}

}  // namespace swiss
