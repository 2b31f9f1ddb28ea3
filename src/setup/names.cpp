/*
 * Turns an entry typed or stored in a team's name cells into the text to show, and finds the
 * player record behind it. A numeric entry is tried, in order, as a player-database record number,
 * as a membership number in the member index, as a key of the national list, and, for ACBL clubs
 * only, against the scorer's names database. Capitalising works on UTF-8 decoded to code points,
 * so accented Latin-1 letters change case too. The national-list maps are loaded lazily on the
 * first lookup. CombineNames copies every team's names from the current event's components into
 * the NamesTables arrays that other modules read. The public entry points catch any exception,
 * report it and return a fallback value.
 */
#include "setup/names.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "members/member_file.h"
#include "members/member_index.h"
#include "members/members.h"
#include "setup/name_scorer_db.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

// ---- UTF-8 text as code points, for the character-wise rules on names ----

std::u32string CodePoints(std::string_view s) {
  // The lead byte's range picks the sequence length; for example, C3 A9 gives ((0x03)<<6)|0x29 =
  // 0xE9. Continuation bytes are not checked. A lead byte whose sequence would run past the end is
  // kept as one code point of its own value.
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    char32_t cp = b;
    size_t len = 1;
    if (b >= 0xF0 && i + 3 < s.size()) {
      cp = ((b & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
           (s[i + 3] & 0x3Fu);
      len = 4;
    } else if (b >= 0xE0 && i + 2 < s.size()) {
      cp = ((b & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
      len = 3;
    } else if (b >= 0xC0 && i + 1 < s.size()) {
      cp = ((b & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
      len = 2;
    }
    out += cp;
    i += len;
  }
  return out;
}

// The inverse of CodePoints: 0xE9 is below 0x800 and becomes the two bytes C3 A9.
std::string Utf8(std::u32string_view s) {
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// Letters of ASCII and Latin-1 (the letters a Windows-1252 record can hold, bar a few).
char32_t UpperChar(char32_t c) {
  // Case moves by 32 in both ASCII and Latin-1. 0xF7 and 0xD7 lie inside those ranges but are not
  // letters, so they are skipped.
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  return c;
}
char32_t LowerChar(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  return c;
}

std::u32string ProperCase(std::u32string s) {
  bool start = true;
  for (char32_t& c : s) {
    c = start ? UpperChar(c) : LowerChar(c);
    // A letter is capitalised only right after a blank or at the start, and every other letter is
    // lowered: "mcDONALD smith" becomes "Mcdonald Smith".
    start = c == U' ';
  }
  return s;
}

std::u32string TrimBlanks(std::u32string_view s) {
  size_t b = s.find_first_not_of(U' ');
  // An empty or all-blank string gives an empty result.
  if (b == std::u32string_view::npos) return {};
  size_t e = s.find_last_not_of(U' ');
  return std::u32string(s.substr(b, e - b + 1));
}

// The count is in code points, so a multi-byte character is never cut in half.
std::string FirstChars(const std::string& text, size_t count) {
  std::u32string s = CodePoints(text);
  return Utf8(std::u32string_view(s).substr(0, count));
}

std::string RemoveNuls(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != '\0') out += c;
  }
  return out;
}

bool NationalListExists(Workspace& ws) {
  std::error_code ec;
  const std::string& path = ws.startup.MemberListPath;
  // An empty path is refused without touching the filesystem.
  return !path.empty() && fs::is_regular_file(path, ec);
}

// First name + blank + surname from the national list, when it holds the number.
std::optional<std::pair<std::string, std::string>> NationalListName(Workspace& ws,
                                                                    const std::string& number) {
  if (!NationalListExists(ws)) return std::nullopt;
  NamesTables& t = Names(ws);
  // The maps are built on the first lookup after they became invalid.
  if (!t.nbo_valid) SetDictNBOList(ws);
  const std::string key = FoldKey(number);
  auto first = t.nbo_first.find(key);
  auto surname = t.nbo_surname.find(key);
  // A number must be in both maps to count as found.
  if (first == t.nbo_first.end() || surname == t.nbo_surname.end()) return std::nullopt;
  return std::make_pair(first->second, surname->second);
}

// Adds a player found outside the player database under his membership number.
void AddFoundPlayer(Workspace& ws, const std::string& first, const std::string& surname,
                    const std::string& number) {
  MemberRecord rec;
  InitialiseMember(rec);
  rec.FirstName = first;
  rec.Surname = surname;
  rec.NBONo = number;
  AddMember(ws, rec);
}

// The player with record number `n` when it is in use.
std::optional<std::string> PlayerByRecordNumber(Workspace& ws, const std::string& key) {
  const MemberIndex& index = MemberLookup(ws);
  // The key has already passed IsNumeric. Only a whole number from 1 to the index count is a
  // record number, so "12.5" and "0" fall through to the other lookups.
  double value = std::stod(key);
  if (value < 1 || value != std::floor(value) || value > index.count()) return std::nullopt;
  const MemberEntry& e = index.Entry(static_cast<int>(value));
  if (!e.in_use()) return std::nullopt;
  return e.Name();
}

DecodedName DecodeEntry(Workspace& ws, const std::string& text, bool proper_case,
                        bool add_to_database) {
  const MemberIndex& index = MemberLookup(ws);
  // With the numbers-only setting, a numeric entry is never read as a record number.
  const bool numbers_only = ws.settings.GetBool(setting::kNboInput);
  DecodedName result;
  // A blank entry gives an empty display and no number.
  if (Trim(text).empty()) return result;

  const std::string key = ToUpper(Clean(text));
  // This default is kept when nothing matches: up to ten characters of the entry followed by the
  // not-found marker.
  result.display = FirstChars(text, 10) + kNotFoundMarker;
  // Clean may strip a non-blank entry to nothing; the entry then keeps the marked default.
  if (!key.empty()) {
    if (IsNumeric(key)) {
      std::optional<std::string> found;
      // A record-number hit leaves number empty, so the caller stores the display name rather than
      // the record number.
      if (!numbers_only) found = PlayerByRecordNumber(ws, key);
      if (!found) {
        found = index.NameByNumber(key);
        if (found) result.number = key;
      }
      if (!found) {
        if (auto name = NationalListName(ws, key)) {
          found = name->first + " " + name->second;
          // A name found only in the national list is added to the player database under its
          // number when the caller asks.
          if (add_to_database) AddFoundPlayer(ws, name->first, name->second, key);
          result.number = key;
        }
      }
      if (!found && NationalBodyCode(ws) == "ACBL") {
        // This call may throw when the file is not a names database; DecodeName catches it.
        if (auto name = ScorerPlayerName(ScorerPlayerDbPath(ws), key)) {
          found = *name;
          if (add_to_database) {
            // The scorer database gives one full name, so it is split before the player is added.
            auto [first, surname] = SplitName(*name);
            AddFoundPlayer(ws, first, surname, key);
          }
          result.number = key;
        }
      }
      if (found) result.display = *found;
    } else {
      // A non-numeric entry is shown as typed unless it matches a member's tag.
      result.display = text;
      if (auto name = MemberLookup(ws).NameByTag(key)) result.display = *name;
    }
  }
  // Proper-casing also applies to the not-found form, marker included.
  if (proper_case) result.display = ProperCelt(result.display);
  return result;
}

}  // namespace

NamesTables& Names(Workspace& ws) { return ws.Module<NamesTables>(); }

// Repeated replacement squeezes every run of blanks down to one before splitting. A single word
// comes back as the surname, with an empty first name.
std::pair<std::string, std::string> SplitName(const std::string& name) {
  std::string s = name;
  for (size_t p; (p = s.find("  ")) != std::string::npos;) s.replace(p, 2, " ");
  s = Trim(s);
  std::vector<std::string> words = Split(s, ' ');
  if (words.size() <= 1) return {std::string(), s};
  std::string first = words[0];
  size_t i = 1;
  // Single-character words after the first join the first name. The loop always leaves at least
  // one word for the surname, so "A B" splits into "A" and "B".
  while (i + 1 < words.size() && CodePoints(words[i]).size() == 1) {
    first += " " + words[i];
    ++i;
  }
  std::string surname = Trim(words[i]);
  for (++i; i < words.size(); ++i) surname += " " + Trim(words[i]);
  return {first, surname};
}

std::string FirstNamePart(const std::string& name) { return SplitName(name).first; }
std::string SurnamePart(const std::string& name) { return SplitName(name).second; }

std::string ProperCelt(const std::string& text) {
  std::u32string s = ProperCase(CodePoints(text));
  // Strings of zero or one character need no surname rules.
  if (s.size() <= 1) return Utf8(s);
  // The surname is everything after the last blank; all words before it form the given part.
  size_t blank = s.rfind(U' ');
  std::u32string given = blank == std::u32string::npos ? std::u32string() : s.substr(0, blank);
  std::u32string surname =
      TrimBlanks(blank == std::u32string::npos ? std::u32string_view(s)
                                               : std::u32string_view(s).substr(blank + 1));
  // The size test ensures index 2 exists. After ProperCase "o'neill" is "O'neill", and raising
  // index 2 gives "O'Neill".
  if (surname.size() > 2 &&
      (surname.starts_with(U"Mc") || surname.starts_with(U"O'") || surname.starts_with(U"D'"))) {
    surname[2] = UpperChar(surname[2]);
  }
  // Only the first hyphen is handled: "smith-jones" becomes "Smith-Jones".
  size_t dash = surname.find(U'-');
  if (dash != std::u32string::npos && dash + 1 < surname.size()) {
    surname[dash + 1] = UpperChar(surname[dash + 1]);
  }
  // With no blank the given part is empty, and the trim removes the joining blank.
  return Utf8(TrimBlanks(given + U" " + surname));
}

DecodedName DecodeName(Workspace& ws, const std::string& text, bool proper_case,
                       bool add_to_database) {
  // On any exception the typed text comes back unchanged as the display, with no number.
  try {
    return DecodeEntry(ws, text, proper_case, add_to_database);
  } catch (...) {
    ReportHandlerError(ws.ui, "DecodeName", kNamesModule);
    return DecodedName{text, {}};
  }
}

namespace {

// DecodeNumber with the proper-case setting read once by the caller (a setting read costs a
// catalogue search, too much once per player of every team).
std::string DecodeNumberCased(Workspace& ws, const std::string& entry, bool proper_case) {
  try {
    std::string t = Trim(entry);
    // Only numeric entries are looked up, by membership number and then in the national list;
    // unlike DecodeName, record numbers are not tried.
    if (IsNumeric(t)) {
      if (auto name = MemberLookup(ws).NameByNumber(t)) {
        t = *name;
      } else if (auto national = NationalListName(ws, t)) {
        t = national->first + " " + national->second;
      }
    }
    if (proper_case) return ProperCelt(t);
    return Trim(t);
  } catch (...) {
    ReportHandlerError(ws.ui, "DecodeNumber", kNamesModule);
    return Trim(entry);
  }
}

// Only the value 1 turns proper-casing on.
bool ProperCaseNames(const Workspace& ws) { return ws.settings.GetInt(setting::kConvertPC) == 1; }

}  // namespace

std::string DecodeNumber(Workspace& ws, const std::string& entry) {
  return DecodeNumberCased(ws, entry, ProperCaseNames(ws));
}

MemberRecord GetNameDetails(Workspace& ws, const std::string& text) {
  MemberRecord rec;
  InitialiseMember(rec);
  try {
    const MemberIndex& index = MemberLookup(ws);
    const std::string t = Trim(text);
    // These defaults describe a player who is not in the database: PID 0 and the whole text as the
    // surname.
    rec.PID = 0;
    rec.Surname = t;
    if (t.empty()) return rec;
    if (IsNumeric(t)) {
      // A known membership number returns the full stored record; otherwise the record carries
      // only the number.
      if (auto pid = index.PlayerByNumber(t)) return GetMember(ws, *pid);
      rec.Surname = "";  // only the number is known
      rec.NBONo = t;
      return rec;
    }
    auto [first, surname] = SplitName(t);
    rec.FirstName = first;
    rec.Surname = surname;
    // The name is looked up as first + blank + surname after SplitName, so "John  Smith" with two
    // blanks matches "John Smith".
    if (auto pid = index.PlayerByName(first + " " + surname)) return GetMember(ws, *pid);
    return rec;
  } catch (...) {
    ReportHandlerError(ws.ui, "GetNameDetails", kNamesModule);
    return rec;
  }
}

void SetDictPDList(Workspace& ws) {
  try {
    // The progress callback is passed on so the caller can follow the build.
    MemberIndexOf(ws).Build(ws.startup.MembersFilePath, Names(ws).index_progress);
  } catch (...) {
    ReportHandlerError(ws.ui, "SetDictPDList", kNamesModule);
  }
}

void SetDictNBOList(Workspace& ws) {
  try {
    // Without the file, the maps and nbo_valid are left as they were.
    if (!NationalListExists(ws)) return;
    std::ifstream in(ws.startup.MemberListPath, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string content = buffer.str();
    // Carriage returns are removed so that CRLF lines split cleanly on LF.
    std::erase(content, '\r');
    NamesTables& t = Names(ws);
    t.nbo_first.clear();
    t.nbo_surname.clear();
    for (const std::string& line : Split(content, '\n')) {
      // At most four fields: the fourth keeps any further commas.
      std::vector<std::string> fields = Split(line, ',');
      // Lines with fewer than three fields are skipped.
      if (fields.size() < 3) continue;
      std::string key = FoldKey(fields[0]);
      // try_emplace keeps the first line for a number; later lines whose number folds to the same
      // key are ignored.
      t.nbo_first.try_emplace(key, fields[1]);
      t.nbo_surname.try_emplace(key, fields[2]);
    }
    // The flag is set only after the whole file has been read.
    t.nbo_valid = true;
  } catch (...) {
    ReportHandlerError(ws.ui, "SetDictNBOList", kNamesModule);
  }
}

void CombineNames(Workspace& ws) {
  try {
    NamesTables& t = Names(ws);
    // Rows past those the last combine filled are empty already: clearing only those keeps a
    // recombine (every totals run) proportional to the event, not to the largest one.
    for (int k = 1; k <= t.filled_rows; ++k) {
      t.EventTeamName(k).clear();
      for (int p = 1; p <= kMaxPlayers; ++p) {
        t.EventPlayerEntry(p, k).clear();
        t.EventPlayerName(p, k).clear();
        t.EventPlayerNumber(p, k) = 0;
      }
    }
    t.filled_rows = 0;
    t.EventTeamCount = 0;
    EventRecord& ev = ws.Current();
    const bool proper_case = ProperCaseNames(ws);
    int k = 0;
    // Section slots are walked in order, and slots outside 1..kMaxSlots are skipped. A
    // multi-session event reads only the part-1 components.
    for (int i = 1; i <= ev.SectionSlotCount; ++i) {
      const int slot = ev.SectionSlots(i);
      if (slot < 1 || slot > kMaxSlots) continue;
      const EventRecord& component = ws.image.Event(slot);
      if (ev.EventKind == kKindMultiSession && component.PartNumber != 1) continue;
      NamesRecord& names = ws.image.Names(slot);
      // A section holds at most kMaxTeamSlots names, whatever a damaged list makes a section of.
      for (int j = 1; j <= component.TeamSlots && j <= kMaxTeamSlots && k < kMaxTeams; ++j) {
        // filled_rows is raised before the row is filled, so a row left half-filled by an
        // exception is still cleared by the next combine.
        t.filled_rows = ++k;
        t.EventTeamName(k) = names.TeamName(j).Get();
        for (int p = 1; p <= kMaxPlayers; ++p) {
          // Entries are written back to the names record with NULs and outer blanks removed, so
          // the stored data is normalised as a side effect.
          std::string entry = Trim(RemoveNuls(names.PlayerName(j, p).Get()));
          names.PlayerName(j, p) = entry;
          t.EventPlayerEntry(p, k) = entry;
          // Only numeric entries get a number: "1234" gives 1234.0 and a name gives 0.
          t.EventPlayerNumber(p, k) = IsNumeric(entry) ? std::stof(entry) : 0.0f;
          t.EventPlayerName(p, k) = DecodeNumberCased(ws, entry, proper_case);
        }
      }
    }
    // The count is set only on success; after an exception it stays 0 while filled_rows marks the
    // rows written.
    t.EventTeamCount = k;
  } catch (...) {
    ReportHandlerError(ws.ui, "CombineNames", kNamesModule);
  }
}

}  // namespace swiss
