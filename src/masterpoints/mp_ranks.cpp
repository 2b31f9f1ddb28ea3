/*
 * Builds each national body's rank ladder, in which a member's level indexes a rank name. For HRA
 * and WBU, it also maps levels 0..48 to numeric rank codes and maps codes back to names or levels.
 * Two copies of all ladders are built, each once on first use, into function-local statics: one in
 * the screen spelling and one in the member-list spelling. Every public lookup reads the chosen
 * body from the workspace settings on each call, so changing that setting changes all later
 * answers.
 */
#include "masterpoints/mp_ranks.h"

#include <map>

#include "admin/settings_catalogue.h"
#include "app/workspace.h"
#include "members/rank_ladder.h"

namespace swiss {
namespace {

using Ladder = std::vector<std::string>;

// "1* text" .. "n* text".
void AddStarred(Ladder& l, int n, const std::string& text) {
  // For n = 3 and "Master" this appends "1* Master", "2* Master" and "3* Master"; n = 0 appends
  // nothing.
  for (int i = 1; i <= n; ++i) l.push_back(std::to_string(i) + "* " + text);
}

// The HRA/WBU ladder; the member-list spelling differs in a few names.
Ladder NationalLadder(bool list_spelling) {
  // Levels 0..7. Then come the five starred Masters at 8..12, six levels for each rank of the loop
  // at 13..42 (plain, 1* to 4*, then the top star form), and six titles at 43..48. That makes 49
  // entries, the 0..48 range of NationalCode.
  Ladder l{"Unranked",        "Local Master",  "Club Master", "Area Master",
           "District Master", "County Master", "Master",      "Advanced Master"};
  AddStarred(l, 5, "Master");
  // For example, level 18 reads "5*+ Tournament Master" here and "5+* Tournament Master" in the
  // member-list spelling.
  const std::string top = list_spelling ? "5+* " : "5*+ ";
  const std::string premier_tournament =
      list_spelling ? "Premier Tourn Master" : "Premier Tournament Master";
  for (const std::string& rank :
       {std::string("Tournament Master"), std::string("Premier Master"), premier_tournament,
        std::string("Regional Master"), std::string("Premier Regional Master")}) {
    l.push_back(rank);
    AddStarred(l, 4, rank);
    l.push_back(top + rank);
  }
  // Level 24 is the top star form of Premier Master (plain at 19, starred at 20..23); the
  // member-list spelling writes it as "5* Premier Master".
  if (list_spelling) l[24] = "5* Premier Master";
  for (const char* rank : {"National Master", "Premier National Master", "Life Master",
                           "Premier Life Master", "Grand Master", "Premier Grand Master"}) {
    l.push_back(rank);
  }
  return l;
}

Ladder ScottishLadder() {
  Ladder l{"Unranked", "Novice", "Club Master", "Local Master", "District Master", "Master"};
  AddStarred(l, 5, "Master");
  l.push_back("Senior Master");
  AddStarred(l, 5, "Senior Master");
  for (const char* rank : {"Scottish Master", "National Master", "Life Master",
                           "Senior Life Master", "Grand Master"}) {
    l.push_back(rank);
  }
  return l;
}

// The list_spelling flag only swaps single names inside the CBAI, CBF, SAF and national ladders,
// so both spellings give each body a ladder of the same length.
std::map<std::string, Ladder> BuildLadders(bool list_spelling) {
  std::map<std::string, Ladder> m;
  m["ABF"] = {"Graduate",     "Club",        "Local",        "* Local",     "** Local",
              "Regional",     "* Regional",  "State",        "* State",     "National",
              "* National",   "** National", "Life",         "Bronze Life", "Silver Life",
              "Gold Life",    "Grand",       "Silver Grand", "Gold Grand",  "Emerald Grand",
              "Diamond Grand"};
  m["ACBL"] = {"Rookie",
               "Junior Master",
               "Club Master",
               "Sectional Master",
               "Regional Master",
               "NABC Master",
               "Life Master",
               "Bronze Life Master",
               "Silver Life Master",
               "Gold Life Master",
               "Diamond Life Master",
               "Emerald Life Master",
               "Platinum Life Master",
               "Grand Life Master"};
  m["CBAI"] = {"Novice 'N2'",       "Novice 'N1'",
               "Intermediate 'B2'", list_spelling ? "Intermdiate 'B1'" : "Intermediate 'B1'",
               "Intermediate 'A2'", "Intermediate 'A1'",
               "Area Master",       list_spelling ? "Regional Master" : "Regional Life Master",
               "National Master",   "Life Master",
               "Grand Master"};
  m["CBF"] = {"Unranked",        list_spelling ? "Club Master" : "Club",
              "Town Master",     "District Master",
              "Master",          "Advanced Master",
              "1* Master",       "2* Master",
              "3* Master",       list_spelling ? "Tournament Master" : "Tornament Master",
              "Regional Master", "Premier Regional Master",
              "National Master", "Life Master",
              "Grand Master"};
  m["FSB"] = {"Unranked", "Expert Regional", "Expert National", "Maitre National"};
  m["FVB"] = {"Unranked", "A", "B", "C", "Superior", "Maestro", "Gran Maestro"};
  m["PBF"] = {"Unranked", "3C", "3D", "3H", "3S", "2C", "2D", "2H", "2S", "1C", "1D", "1H", "1S"};
  m["SAF"] = {"Unranked",
              "Club Master",
              "Local Master",
              "Master",
              "Regional Master",
              "National Master",
              "Life Master",
              "National Life Master",
              "Premier Life Master",
              "Gold Life Master",
              list_spelling ? "Grandmaster" : "GrandMaster"};
  m["SBU"] = ScottishLadder();
  m["HRA"] = m["WBU"] = NationalLadder(list_spelling);
  return m;
}

// An unknown body gets a reference to a static empty ladder, so callers test empty() instead of a
// null. The reference stays valid because both this and the callers' maps are statics that live
// until program exit.
const Ladder& Find(const std::map<std::string, Ladder>& ladders, const std::string& body) {
  static const Ladder kNone;
  auto it = ladders.find(body);
  return it == ladders.end() ? kNone : it->second;
}

// Every other body uses the level itself as its code.
bool UsesRankCodes(const std::string& body) { return body == "HRA" || body == "WBU"; }

// The national rank code of a level 0..48 (0 outside).
int NationalCode(int level) {
  // Higher ranks get smaller codes. For example, level 8 ("1* Master") is 12007 - 8 = 11999, which
  // NationalCodeName reads back through the band with base 12000 as "1 * Master". Each starred run
  // works the same way, and its top star form takes the next code down (level 18 -> 9995).
  static constexpr int kFirst[] = {18000, 17500, 17000, 16500, 16000, 15000, 14000, 13000};
  if (level >= 0 && level <= 7) return kFirst[level];
  if (level >= 8 && level <= 12) return 12007 - level;
  if (level == 13) return 11000;
  if (level >= 14 && level <= 17) return 10013 - level;
  if (level == 18) return 9995;
  if (level == 19) return 9500;
  if (level >= 20 && level <= 23) return 9419 - level;
  if (level == 24) return 9395;
  if (level == 25) return 9300;
  if (level >= 26 && level <= 29) return 9225 - level;
  if (level == 30) return 9195;
  if (level == 31) return 9000;
  if (level >= 32 && level <= 35) return 8031 - level;
  if (level == 36) return 7995;
  if (level == 37) return 7000;
  if (level >= 38 && level <= 41) return 6037 - level;
  if (level == 42) return 5995;
  static constexpr int kLast[] = {5000, 4000, 3000, 2000, 1000, 500};
  if (level >= 43 && level <= 48) return kLast[level - 43];
  // Levels outside 0..48 give 0, which NationalCodeName turns into an empty name and which MPCode
  // prints as "0".
  return 0;
}

// Codes counted down from a base within a band: "n * text" with n = base - code.
struct CodeBand {
  int low, high, base;
  const char* text;
};

// Exact codes are looked up first, then the starred bands; a code in neither, 0 included, gives an
// empty string. For example, 9397 falls in 9301..9399, so it reads 9400 - 9397 = 3, giving "3 *
// Premier Master".
std::string NationalCodeName(int code) {
  static const std::map<int, std::string> kNames{{500, "Premier Grand Master"},
                                                 {1000, "Grand Master"},
                                                 {2000, "Premier Life Master"},
                                                 {3000, "Life Master"},
                                                 {4000, "Premier National Master"},
                                                 {5000, "National Master"},
                                                 {7000, "Premier Regional"},
                                                 {9000, "Regional Master"},
                                                 {9300, "Premier Tournament Master"},
                                                 {9500, "Premier Master"},
                                                 {11000, "Tournament Master"},
                                                 {13000, "Advanced Master"},
                                                 {14000, "Master"},
                                                 {15000, "County Master"},
                                                 {16000, "District Master"},
                                                 {16500, "Area Master"},
                                                 {17000, "Club Master"},
                                                 {17500, "Local Master"},
                                                 {18000, "Unranked"}};
  static constexpr CodeBand kBands[] = {
      {5901, 5999, 6000, " * Premier Regional Master"},   {7901, 7999, 8000, " * Regional Master"},
      {9100, 9199, 9200, " * Premier Tournament Master"}, {9301, 9399, 9400, " * Premier Master"},
      {9901, 9999, 10000, " * Tournament Master"},        {11995, 11999, 12000, " * Master"}};
  if (auto it = kNames.find(code); it != kNames.end()) return it->second;
  for (const CodeBand& b : kBands) {
    if (code >= b.low && code <= b.high) return std::to_string(b.base - code) + b.text;
  }
  return {};
}

Ladder InstalledLadder(Workspace& ws) {
  Ladder l = RankLadderOf(RankBody(ws));
  // An unknown body shows the levels as numbers, so a stored level survives the screens.
  if (l.empty()) {
    for (int i = 0; i < 49; ++i) l.push_back(std::to_string(i));
  }
  return l;
}

}  // namespace

// Built on the first call and shared by every later call; the returned reference points into this
// static map.
const std::vector<std::string>& RankLadderOf(const std::string& body) {
  static const std::map<std::string, Ladder> kLadders = BuildLadders(false);
  return Find(kLadders, body);
}

const std::vector<std::string>& RankListOf(const std::string& body) {
  static const std::map<std::string, Ladder> kLists = BuildLadders(true);
  return Find(kLists, body);
}

std::string RankBody(Workspace& ws) { return ws.settings.Get(setting::kNationalBody); }

// For example, level 3 under "CBF" gives "District Master". Level 40 is past that 15-entry ladder,
// so it gives "Unranked" rather than an empty string.
std::string MasterPointLevel(Workspace& ws, int level) {
  const std::string body = RankBody(ws);
  const Ladder& l = RankLadderOf(body);
  if (level >= 0 && level < static_cast<int>(l.size())) return l[static_cast<size_t>(level)];
  return body == "CBF" || body == "SBU" ? "Unranked" : "";
}

std::string MPCode(Workspace& ws, int level) {
  if (UsesRankCodes(RankBody(ws))) return std::to_string(NationalCode(level));
  return level >= 0 && level < 500 ? std::to_string(level) : "";
}

std::string MPLevel(Workspace& ws, int code) {
  return UsesRankCodes(RankBody(ws)) ? NationalCodeName(code) : "";
}

// This is a linear search through the 49 levels. A code that no level maps to returns 0, the same
// answer as Unranked, so an unknown code cannot be told from level 0 here.
int MPLIndex(Workspace& ws, int code) {
  if (!UsesRankCodes(RankBody(ws))) return code >= 0 && code < 500 ? code : 0;
  for (int level = 0; level <= 48; ++level) {
    if (NationalCode(level) == code) return level;
  }
  return 0;
}

void InitialiseMPRanks(Workspace& ws) { SetRankLadderSource(ws, InstalledLadder); }

}  // namespace swiss
