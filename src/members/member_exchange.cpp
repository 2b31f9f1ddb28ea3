/*
 * Imports players from CSV or XML into the player database, and exports them to both formats. Each
 * importer turns a row or MEMBER element into an Incoming through SetField. ApplyImport then
 * checks every member against key tables copied from the member index, places it on its given PID
 * or on a free record, and collects the writes. Those writes go out in a single sorted
 * WriteMembers call, after which the index is invalidated and a report file is written. The
 * exports walk the member file and render fields with FieldText. The public entry points run
 * inside Trapped, so an error is reported and an empty result returned.
 */
#include "members/member_exchange.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "app/text_encoding.h"
#include "masterpoints/mp_ranks.h"
#include "members/csv_reader.h"
#include "members/member_file.h"
#include "members/member_index.h"
#include "members/members.h"
#include "publish/xml_layout.h"

namespace swiss {
namespace {

// What a CSV column or XML element fills.
enum class Field {
  kNumber,
  kFirst,
  kSurname,
  kTag,
  kHouse,
  kPostCode,
  kTelH,
  kTelM,
  kEmail,
  kClubMember,
  kEmailResults,
  kHandicap,
  kStrat,
  kRank,
  kPartner,
  kNotes,
  kPid,
  kCounty,
  kGrade,
};

// A heading matches when its HeadingKey equals one of the names; the first entry holding the name
// wins. kCounty and kGrade have no entry, so only XML fills them.
struct CsvHeading {
  Field field;
  std::vector<const char*> names;  // upper case, blanks removed
};

const std::vector<CsvHeading>& CsvHeadings() {
  static const std::vector<CsvHeading> kHeadings = {
      {Field::kNumber, {"NBONO", "HRA", "WBUNO", "NBO", "CBF", "UNO"}},
      {Field::kFirst, {"FIRSTNAME", "CHRISTIAN", "FORENAME", "F"}},
      {Field::kSurname, {"SURNAME", "S"}},
      {Field::kTag, {"TAG"}},
      {Field::kHouse, {"HOUSE", "HOUSEID", "ADDRESS"}},
      {Field::kPostCode, {"POSTCODE", "PC"}},
      {Field::kTelH, {"TELH", "PHONE"}},
      {Field::kTelM, {"TELM", "MOBILE"}},
      {Field::kEmail, {"EMAIL", "E"}},
      {Field::kClubMember, {"MEMBER", "STATUS", "CM"}},
      {Field::kEmailResults, {"EMAILLIST", "OPTOUT_E"}},
      {Field::kHandicap, {"HCP", "HCAP", "HANDICAP"}},
      {Field::kStrat, {"STRAT", "STL"}},
      {Field::kRank, {"MPRANK", "RANK"}},
      {Field::kPartner, {"PARTNER"}},
      {Field::kNotes, {"NOTES"}},
      {Field::kPid, {"PID", "CID", "MNO"}},
  };
  return kHeadings;
}

// The member XML elements in the order they are written.
struct XmlElement {
  Field field;
  const char* name;
};
// Import looks up each element by name, so element order in a file does not matter; export writes
// them in this order.
constexpr XmlElement kXmlElements[] = {
    {Field::kFirst, "FIRST_NAME"},
    {Field::kSurname, "SURNAME"},
    {Field::kClubMember, "CLUB_MEMBER"},
    {Field::kCounty, "COUNTY"},
    {Field::kEmail, "EMAIL"},
    {Field::kEmailResults, "EMAIL_LIST"},
    {Field::kGrade, "GRADEBAND"},
    {Field::kHandicap, "HANDICAP"},
    {Field::kHouse, "HOUSE"},
    {Field::kPid, "MEMBER_ID"},
    {Field::kNumber, "NATIONAL_ID_NUMBER"},
    {Field::kNotes, "NOTES"},
    {Field::kPartner, "PARTNER"},
    {Field::kPostCode, "POSTCODE"},
    {Field::kRank, "RANK"},
    {Field::kStrat, "STRAT_LEVEL"},
    {Field::kTag, "TAG"},
    {Field::kTelH, "TELH"},
    {Field::kTelM, "TELM"},
};

// The fields of the CSV export, in the order of kMemberCsvHeading.
constexpr Field kCsvExportFields[] = {
    Field::kNumber,       Field::kFirst,    Field::kSurname, Field::kTag,   Field::kHouse,
    Field::kPostCode,     Field::kTelH,     Field::kTelM,    Field::kEmail, Field::kClubMember,
    Field::kEmailResults, Field::kHandicap, Field::kStrat,   Field::kRank,  Field::kPartner,
    Field::kNotes,        Field::kPid};

// The UTF-8 byte order mark, removed from the start of a CSV import.
constexpr const char* kUtf8Bom = "\xEF\xBB\xBF";

// The index of the matching text is the EmailResults value stored, 0 to 2.
const char* const kEmailChoices[] = {"Only if Player", "Never", "Always"};

// " First Name " becomes "FIRSTNAME": the heading is trimmed, put in upper case, and spaces and
// tabs are dropped.
std::string HeadingKey(std::string_view heading) {
  std::string key;
  for (char c : ToUpper(Trim(heading))) {
    if (c != ' ' && c != '\t') key += c;
  }
  return key;
}

// An unknown heading gives nullopt, and its column is then skipped on every row.
std::optional<Field> HeadingField(std::string_view heading) {
  const std::string key = HeadingKey(heading);
  for (const auto& h : CsvHeadings()) {
    for (const char* name : h.names) {
      if (key == name) return h.field;
    }
  }
  return std::nullopt;
}

// Any other value, including an empty one, is not a yes, so ClubMember becomes "N".
bool IsYes(std::string_view value) {
  const std::string v = ToUpper(Trim(value));
  return v == "Y" || v == "YES" || v == "MEMBER" || v == "TRUE" || v == "1" || v == "-1";
}

// One member read from a file, before it is checked against the database.
struct Incoming {
  // For CSV, the line the row ends on; for XML, the 1-based position of the MEMBER element.
  int line = 0;
  int pid = 0;  // 0: goes to a free record
  MemberRecord rec;
  std::string unmappable;  // characters that had no Windows-1252 form
  // Used only in refusal messages, built from the record's stored names.
  std::string Name() const { return rec.FirstName.Get() + " " + rec.Surname.Get(); }
};

// The characters WithoutCp1252Form returns are gathered for the report's warning; the field is
// still assigned the whole trimmed text.
template <size_t N>
void SetText(Incoming& in, FixedText<N>& field, std::string_view value) {
  const std::string text = Trim(value);
  for (const char c : WithoutCp1252Form(text)) {
    in.unmappable += c;
  }
  field = text;
}

// Rank levels by national code for one import: the ladder is looked up in the settings once per
// code, not once per line.
class RankLevels {
 public:
  explicit RankLevels(Workspace& ws) : ws_(ws) {}
  // The code is entered with 0 first, so MPLIndex runs only the first time a code appears in this
  // import.
  int Of(int code) {
    auto [it, added] = levels_.try_emplace(code, 0);
    if (added) it->second = MPLIndex(ws_, code);
    return it->second;
  }

 private:
  Workspace& ws_;
  std::unordered_map<int, int> levels_;
};

// When two columns map to the same field, the later column's value is the one kept.
void SetField(RankLevels& ranks, Incoming& in, Field field, std::string_view raw) {
  MemberRecord& rec = in.rec;
  const std::string value = Trim(raw);
  switch (field) {
    case Field::kNumber:
      // The number is stored cleaned, so the keys later built from it match those KeysOf builds
      // from records.
      SetText(in, rec.NBONo, Clean(value));
      break;
    case Field::kFirst:
      SetText(in, rec.FirstName, value);
      break;
    case Field::kSurname:
      SetText(in, rec.Surname, value);
      break;
    case Field::kTag:
      SetText(in, rec.Tag, value);
      break;
    case Field::kHouse:
      SetText(in, rec.House, value);
      break;
    case Field::kPostCode:
      SetText(in, rec.PostCode, value);
      break;
    case Field::kTelH:
      SetText(in, rec.TelH, value);
      break;
    case Field::kTelM:
      SetText(in, rec.TelM, value);
      break;
    case Field::kEmail:
      SetText(in, rec.Email, value);
      break;
    case Field::kPartner:
      SetText(in, rec.Partner, value);
      break;
    case Field::kNotes:
      SetText(in, rec.Notes, value);
      break;
    case Field::kCounty:
      SetText(in, rec.County, value);
      break;
    case Field::kClubMember:
      rec.ClubMember = IsYes(value) ? "Y" : "N";
      break;
    case Field::kEmailResults: {
      int choice = 0;
      if (IsNumeric(value)) {
        // Numbers outside 0 to 2 are clamped, so "5" gives 2 and "-1" gives 0. Text is compared
        // with the three choices as folded keys, and unmatched text leaves 0.
        choice = std::clamp(FieldAsInt(value), 0, 2);
      } else {
        for (int i = 0; i < 3; ++i) {
          if (FoldKey(value) == FoldKey(kEmailChoices[i])) choice = i;
        }
      }
      rec.EmailResults = static_cast<uint8_t>(choice);
      break;
    }
    case Field::kHandicap:
      // An empty or non-numeric handicap stores 0.
      rec.Handicap = IsNumeric(value) ? std::stof(value) : 0.0f;
      break;
    case Field::kStrat: {
      // Only the first character counts: "b2" gives "B", while an empty value or a letter outside
      // A to D gives "A".
      const std::string s = ToUpper(value.substr(0, 1));
      rec.Strat = !s.empty() && s[0] >= 'A' && s[0] <= 'D' ? s : std::string("A");
      break;
    }
    case Field::kRank: {
      // A rank that is not a number counts as the lowest national code.
      const int code = IsNumeric(value) ? FieldAsInt(value) : 1100;
      // The national code is turned into a level index once per code through RankLevels, then
      // narrowed to int16_t.
      rec.MPRank = static_cast<int16_t>(ranks.Of(code));
      break;
    }
    case Field::kGrade: {
      uint8_t grade = 0;
      // All 16 bands are tried and the last match wins; no match leaves 0, which FieldText writes
      // as empty.
      for (int g = 1; g <= 16; ++g) {
        if (FoldKey(value) == FoldKey(GradeBand(g))) grade = static_cast<uint8_t>(g);
      }
      rec.Grade = grade;
      break;
    }
    case Field::kPid:
      // A non-numeric PID becomes -1. CSV import refuses it when the column is present, and XML
      // import turns it into 0.
      in.pid = IsNumeric(value) ? FieldAsInt(value) : -1;
      break;
  }
}

// fmt's shortest form of the float: 12.5f gives "12.5" and 0 gives "0".
std::string HandicapText(float h) { return fmt::format("{}", h); }

// The export counterpart of SetField. Rank goes back to its national code through MPCode, and
// EmailResults goes out as a number so a re-import reads it by the numeric branch.
std::string FieldText(Workspace& ws, const MemberRecord& rec, Field field) {
  switch (field) {
    case Field::kNumber:
      return rec.NBONo.Get();
    case Field::kFirst:
      return rec.FirstName.Get();
    case Field::kSurname:
      return rec.Surname.Get();
    case Field::kTag:
      return rec.Tag.Get();
    case Field::kHouse:
      return rec.House.Get();
    case Field::kPostCode:
      return rec.PostCode.Get();
    case Field::kTelH:
      return rec.TelH.Get();
    case Field::kTelM:
      return rec.TelM.Get();
    case Field::kEmail:
      return rec.Email.Get();
    case Field::kPartner:
      return rec.Partner.Get();
    case Field::kNotes:
      return rec.Notes.Get();
    case Field::kCounty:
      return rec.County.Get();
    case Field::kClubMember:
      return rec.ClubMember.Get();
    case Field::kEmailResults:
      return std::to_string(rec.EmailResults);
    case Field::kHandicap:
      return HandicapText(rec.Handicap);
    case Field::kStrat:
      return rec.Strat.Get();
    case Field::kRank:
      return MPCode(ws, rec.MPRank);
    case Field::kGrade:
      return rec.Grade == 0 ? std::string() : GradeBand(rec.Grade);
    case Field::kPid:
      return std::to_string(rec.PID);
  }
  return {};
}

// The folded keys a player holds, in the order of KeySets::Which: name, membership number, tag.
using Keys = std::array<std::string, 3>;

// All three overloads fold the same way, so keys from an index entry, a stored record or raw
// incoming values compare equal.
Keys KeysOf(std::string_view name, std::string_view clean_number, std::string_view tag) {
  return {FoldKey(name), FoldKey(clean_number), FoldKey(tag)};
}
Keys KeysOf(const MemberEntry& e) { return KeysOf(e.Name(), e.clean_number(), e.tag()); }
Keys KeysOf(const MemberRecord& rec) {
  return KeysOf(rec.FirstName.Get() + " " + rec.Surname.Get(), Clean(rec.NBONo.Get()),
                rec.Tag.Get());
}

// An empty string counts as blank, so a player with no tag neither clashes with others nor claims
// a tag.
bool IsBlankText(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
  });
}

// The keys the import checks against: which player holds each name, membership number and tag.
// They start as a copy of the index's tables; a player written over another drops the old
// player's keys.
class KeySets {
 public:
  enum Which { kName, kNumber, kTag };

  // `incoming`: how many more players may be added, so the tables are sized once.
  KeySets(const MemberIndex& index, size_t incoming)
      : tables_{index.NameKeys(), index.NumberKeys(), index.TagKeys()} {
    // Each table reserves room for the larger of the current record count and the number of
    // incoming players.
    for (KeyTable& t : tables_) t.Reserve(std::max(static_cast<size_t>(index.count()), incoming));
  }

  // The other player holding the folded key, 0 when none.
  int Holder(Which which, std::string_view key, int self) const {
    // A blank key is never reported as held by anyone.
    if (IsBlankText(key)) return 0;
    const KeyTable::Holder* h = tables_[which].Find(key);
    // A key held by `self` does not count, so a player updating its own record never clashes with
    // itself.
    return h == nullptr || h->first == self ? 0 : h->first;
  }

  // Player n, holding `old` keys before (nullptr: none), now holds `now`. A key another player
  // already holds stays with that player.
  void Replace(int n, const Keys* old, const Keys& now) {
    // First the old keys are released, but only those still held by n; keys held by other players
    // are left alone.
    for (size_t i = 0; i < now.size(); ++i) {
      if (old == nullptr) break;
      if (KeyTable::Holder* h = tables_[i].Find((*old)[i]); h != nullptr && h->first == n) {
        h->count = 0;
      }
    }
    for (size_t i = 0; i < now.size(); ++i) {
      if (IsBlankText(now[i])) continue;
      KeyTable::Holder& h = tables_[i].Slot(now[i]);
      // A slot is claimed only when free (count 0), so the first player to hold a key keeps it.
      if (h.count == 0) h = {n, 1};
    }
  }

 private:
  KeyTable tables_[3];
};

// Hands out free records in order: the unused records of the file, then new ones at the end.
class FreeRecords {
 public:
  // Unused records are pushed from the highest number down, so back() always gives the lowest free
  // number; new records start just past the last one.
  explicit FreeRecords(const MemberIndex& index) : next_new_(index.count() + 1) {
    for (int n = index.count(); n >= 1; --n) {
      if (!index.Entry(n).in_use()) free_.push_back(n);
    }
  }
  // -1 when the file is full.
  template <class Taken>
  int Take(const Taken& taken) {
    // Skips numbers this import already wrote. Example: with 10 records and 3 and 7 unused, calls
    // give 3, 7, 11, 12 and so on up to kMaxMemberRecords, then -1.
    while (!free_.empty()) {
      int n = free_.back();
      free_.pop_back();
      if (!taken(n)) return n;
    }
    while (next_new_ <= kMaxMemberRecords && taken(next_new_)) ++next_new_;
    return next_new_ <= kMaxMemberRecords ? next_new_++ : -1;
  }

 private:
  std::vector<int> free_;  // last element first
  int next_new_;
};

// The records an import writes: for each record number, the incoming member that goes there last.
class Writes {
 public:
  // Indexed by record number, sized so every existing record number fits; it grows for new records
  // past the end.
  explicit Writes(size_t records) : member_of_(records + 1, -1) {}
  bool Has(int n) const {
    return static_cast<size_t>(n) < member_of_.size() && member_of_[static_cast<size_t>(n)] >= 0;
  }
  void Set(int n, size_t member) {
    if (static_cast<size_t>(n) >= member_of_.size())
      member_of_.resize(static_cast<size_t>(n) + 1, -1);
    // Each record number is listed once, even when a later member overwrites it; member_of_ keeps
    // the last member.
    if (!Has(n)) numbers_.push_back(n);
    member_of_[static_cast<size_t>(n)] = static_cast<int>(member);
  }
  int MemberOf(int n) const { return member_of_[static_cast<size_t>(n)]; }
  bool empty() const { return numbers_.empty(); }
  // The records sorted on their number.
  std::vector<std::pair<int, const MemberRecord*>> Records(const std::vector<Incoming>& members) {
    // Sorted so WriteMembers receives ascending record numbers. The pointers point into `members`,
    // which must stay unchanged until the write is done.
    std::sort(numbers_.begin(), numbers_.end());
    std::vector<std::pair<int, const MemberRecord*>> out;
    out.reserve(numbers_.size());
    for (int n : numbers_)
      out.emplace_back(n, &members[static_cast<size_t>(member_of_[static_cast<size_t>(n)])].rec);
    return out;
  }

 private:
  std::vector<int> member_of_;  // -1: not written
  std::vector<int> numbers_;
};

// A report line is the source line, a colon, two spaces, then the text.
void Report(std::vector<std::string>& report, int line, const std::string& text) {
  report.push_back(std::to_string(line) + ":  " + text);
}

void WriteReport(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + kCrLf;
  WriteTextFile(path, text);
}

// Checks the members against the database and each other, writes them (unless only reporting)
// and the report.
MemberImportResult ApplyImport(Workspace& ws, std::vector<Incoming>& members,
                               const MemberImportOptions& options) {
  MemberImportResult result;
  const MemberIndex& index = MemberLookup(ws);
  // The key tables start from the index and follow every accepted member, so later lines are
  // checked against earlier lines of the same file.
  KeySets keys(index, members.size());
  FreeRecords free(index);
  Writes writes(static_cast<size_t>(index.count()));
  std::vector<std::string> report;
  report.reserve(members.size() + 2);
  // Report-only imports run every check and count, and skip only the write.
  if (options.report_only) report.push_back("Report only - the Player Database has not changed");
  bool full = false;

  for (size_t m = 0; m < members.size(); ++m) {
    Incoming& in = members[m];
    MemberRecord& rec = in.rec;
    const std::string first = rec.FirstName.Get(), surname = rec.Surname.Get();
    // Both names are required; the member is skipped with an error line and nothing else is
    // checked.
    if (first.empty() || surname.empty()) {
      Report(report, in.line,
             "Error - Missing FirstName or Surname on Line " + std::to_string(in.line));
      ++result.skipped;
      continue;
    }
    // With a PID the member is its own holder. Without one, self is -1, so any existing holder of
    // the number counts as a clash.
    const int self = in.pid > 0 ? in.pid : -1;
    const std::string number = rec.NBONo.Get();
    // The placeholder number is exempt, so any number of players may share it.
    if (number != kPlaceholderNumber && keys.Holder(KeySets::kNumber, FoldKey(number), self) != 0) {
      Report(report, in.line, "Not Added. NBO No " + number + " duplicated");
      ++result.skipped;
      continue;
    }
    // Once the database is full, each later member is skipped silently, with no further message or
    // report line.
    if (full) {
      ++result.skipped;
      continue;
    }
    int n = in.pid;
    if (n <= 0) {
      // The lambda tells FreeRecords which records this import already wrote, so two new members
      // never share a record.
      n = free.Take([&](int k) { return writes.Has(k); });
      if (n < 0) {
        full = true;
        ws.ui.Message("Player Database Full");
        Report(report, in.line, "Not Added. Player Database Full");
        ++result.skipped;
        continue;
      }
    }
    const std::string name = first + " " + surname;
    const std::string tag = rec.Tag.Get();
    const Keys now = KeysOf(name, Clean(number), tag);
    // A duplicate name or tag only warns; the member is still written.
    if (keys.Holder(KeySets::kName, now[KeySets::kName], n) != 0) {
      Report(report, in.line, "Warning. '" + name + "' already exists in the Player Database");
    }
    if (keys.Holder(KeySets::kTag, now[KeySets::kTag], n) != 0) {
      Report(report, in.line, "Warning. Tag " + tag + " duplicated");
    }
    if (!in.unmappable.empty()) {
      Report(report, in.line,
             "Warning. '" + name + "' has characters with no Windows-1252 form, stored as " +
                 "'?': " + in.unmappable);
    }
    // Old keys come from the member this import last put on n, else from the database entry if in
    // use. Having either makes this an update, so two lines with the same PID both count as
    // updates and the later one is written.
    std::optional<Keys> old;
    if (writes.Has(n)) {
      old = KeysOf(members[static_cast<size_t>(writes.MemberOf(n))].rec);
    } else if (n <= index.count() && index.Entry(n).in_use()) {
      old = KeysOf(index.Entry(n));
    }
    const bool replaces = old.has_value();
    rec.PID = n;
    rec.Deleted = "N";
    keys.Replace(n, old ? &*old : nullptr, now);
    writes.Set(n, m);
    // The ternary picks which counter is incremented.
    ++(replaces ? result.updated : result.added);
  }

  // All records are written in one call, then the index is invalidated so the next lookup sees the
  // new file.
  if (!options.report_only && !writes.empty()) {
    WriteMembers(ws.startup.MembersFilePath, writes.Records(members));
    MemberIndexOf(ws).Invalidate();
  }
  report.push_back(fmt::format("{} entry(s) added to Player Database, {} updated, {} skipped",
                               result.added, result.updated, result.skipped));
  // The report file is written even for report-only imports.
  result.report_path = MemberImportReportPath(ws);
  WriteReport(result.report_path, report);
  result.imported = true;
  return result;
}

// Shows the text and returns a default-constructed result, unlike ApplyImport, which sets
// `imported`.
MemberImportResult Refuse(Workspace& ws, const std::string& text) {
  ws.ui.Message(text);
  return {};
}

std::string ValidHeadingsText() {
  return std::string("Valid Header Tags (FIRSTNAME, SURNAME mandatory) are:") + kCrLf +
         "NBONO, FIRSTNAME, SURNAME, TAG, HOUSE, POSTCODE, TELH, TELM, EMAIL, MEMBER, EMAILLIST, "
         "HCP, STRAT, MPRANK, PARTNER, NOTES, PID";
}

std::string RemoveNuls(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c != '\0') out += c;
  }
  return out;
}

MemberImportResult ImportRows(Workspace& ws, const std::vector<CsvRow>& rows,
                              const MemberImportOptions& options) {
  size_t heading = 0;
  // A first row starting with VERSION puts the heading on the third row; the second row is
  // skipped.
  if (!rows.empty() && !rows[0].fields.empty() && FoldKey(Trim(rows[0].fields[0])) == "VERSION") {
    heading = 2;
  }
  if (rows.size() <= heading) return Refuse(ws, "Header Line is mandatory.");
  std::vector<std::optional<Field>> columns;
  bool first = false, surname = false, pid = false;
  for (const auto& h : rows[heading].fields) {
    std::optional<Field> f = HeadingField(h);
    // With ignore_pid the PID column is dropped entirely, so every member goes to a free record.
    if (f == Field::kPid && options.ignore_pid) f.reset();
    first |= f == Field::kFirst;
    surname |= f == Field::kSurname;
    pid |= f == Field::kPid;
    columns.push_back(f);
  }
  if (!first || !surname) {
    ws.ui.Message("Heading Tag for FIRSTNAME,SURNAME are mandatory");
    return Refuse(ws, ValidHeadingsText());
  }
  // Only a heading and no members is refused before anything is read.
  if (rows.size() == heading + 1) return Refuse(ws, "Import File has no Member Entries?");

  std::vector<Incoming> members;
  members.reserve(rows.size() - heading - 1);
  RankLevels ranks(ws);
  for (size_t r = heading + 1; r < rows.size(); ++r) {
    Incoming in;
    in.line = rows[r].line;
    InitialiseMember(in.rec);
    const auto& fields = rows[r].fields;
    // A short row leaves its remaining fields at InitialiseMember's defaults, and fields past the
    // last heading are ignored.
    for (size_t c = 0; c < columns.size() && c < fields.size(); ++c) {
      if (columns[c]) SetField(ranks, in, *columns[c], fields[c]);
    }
    // When a PID column exists, every row needs a positive PID. The first bad row refuses the
    // whole import, so nothing is written.
    if (pid && in.pid <= 0) {
      return Refuse(ws, std::string("Either omit PID Header or specify the PID for every player") +
                            kCrLf + "Invalid PID on Line " + std::to_string(in.line) + " " +
                            in.Name());
    }
    if (in.pid > kMemberLimit) {
      return Refuse(ws, "The file has an invalid PID > " + std::to_string(kMemberLimit));
    }
    members.push_back(std::move(in));
  }
  return ApplyImport(ws, members, options);
}

template <class F>
MemberImportResult Trapped(Workspace& ws, const char* procedure, F&& body) {
  try {
    return body();
  } catch (...) {
    ReportHandlerError(ws.ui, procedure, kMembersModule);
    return {};
  }
}

}  // namespace

std::string MemberImportReportPath(const Workspace& ws) {
  return ws.startup.ReportsFolder + "Import.txt";
}

std::string MemberCsvExportPath(const Workspace& ws) {
  return ws.startup.ReportsFolder + "PlayerDB.csv";
}

MemberImportResult ImportCSV(Workspace& ws, std::string_view bytes,
                             const MemberImportOptions& options) {
  return Trapped(ws, "ImportCSV", [&] {
    // Each field is decoded on its own: lists put together from several systems mix UTF-8 and
    // Windows-1252 lines.
    std::string text = RemoveNuls(bytes);
    if (StartsWith(text, kUtf8Bom)) text.erase(0, std::string_view(kUtf8Bom).size());
    std::vector<CsvRow> rows = ReadCsvRows(text);
    for (auto& row : rows) {
      for (auto& field : row.fields) {
        if (!IsUtf8(field)) field = Cp1252ToUtf8(field);
      }
    }
    return ImportRows(ws, rows, options);
  });
}

MemberImportResult ImportMemberXml(Workspace& ws, std::string_view bytes,
                                   const MemberImportOptions& options) {
  return Trapped(ws, "ImportXML", [&] {
    pugi::xml_document doc;
    // Malformed XML or a missing MEMBERLIST root refuses the import before any member is read.
    if (!doc.load_buffer(bytes.data(), bytes.size())) return Refuse(ws, "XML File Load failed");
    pugi::xml_node root = doc.child("MEMBERLIST");
    if (!root) return Refuse(ws, "Unexpected XML format");
    std::vector<Incoming> members;
    RankLevels ranks(ws);
    int count = 0;
    for (pugi::xml_node m : root.children("MEMBER")) {
      ++count;
      // A MEMBER element with no children stops the whole import.
      if (!m.first_child()) return Refuse(ws, "Unexpected XML format - Member has no child nodes");
      Incoming in;
      in.line = count;
      InitialiseMember(in.rec);
      for (const XmlElement& e : kXmlElements) {
        // Elements a member lacks keep their InitialiseMember defaults.
        if (pugi::xml_node child = m.child(e.name))
          SetField(ranks, in, e.field, child.text().get());
      }
      // Unlike CSV, a bad or ignored PID is not refused here; it becomes 0 and the member goes to
      // a free record.
      if (options.ignore_pid || in.pid < 0) in.pid = 0;
      if (in.pid > kMemberLimit) {
        return Refuse(ws, "The file has an invalid PID > " + std::to_string(kMemberLimit));
      }
      members.push_back(std::move(in));
    }
    return ApplyImport(ws, members, options);
  });
}

ClubIdentity StoredClubIdentity(Workspace& ws) {
  // Both values are trimmed as read from the settings.
  return {Trim(ws.settings.Get(setting::kClubNumber)), Trim(ws.settings.Get(setting::kClubName))};
}

void StoreClubIdentity(Workspace& ws, const ClubIdentity& club) {
  // Both values are saved under the "Event Details" section of the settings in the data folder.
  ws.settings.Save(ws.startup.DataFolder, "Event Details", "ClubHRANumber", club.number);
  ws.settings.Save(ws.startup.DataFolder, "Event Details", "ClubName", club.name);
}

// Writes the heading, then one fully quoted line per record in use. The whole text is converted to
// Windows-1252 before writing, and the count of players written is returned.
int ExportMembersCsv(Workspace& ws, const std::string& path) {
  std::string text = std::string(kMemberCsvHeading) + kCrLf;
  int count = 0;
  ForEachMember(ws.startup.MembersFilePath, [&](int, const MemberRecord& rec) {
    if (!rec.InUse()) return true;
    std::vector<std::string> values;
    // NULs are removed from each value before quoting.
    for (Field f : kCsvExportFields) values.push_back(RemoveNuls(FieldText(ws, rec, f)));
    text += CsvQuotedLine(values);
    ++count;
    return true;
  });
  WriteTextFile(path, Utf8ToCp1252(text));
  return count;
}

// Empty values get no element, so blank fields and grade 0 are left out; the club's number and
// name become attributes of the root.
int ExportMembersXml(Workspace& ws, const std::string& path, const ClubIdentity& club) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("MEMBERLIST");
  root.append_attribute("club") = club.number.c_str();
  root.append_attribute("name") = club.name.c_str();
  int count = 0;
  ForEachMember(ws.startup.MembersFilePath, [&](int, const MemberRecord& rec) {
    if (!rec.InUse()) return true;
    pugi::xml_node m = root.append_child("MEMBER");
    for (const XmlElement& e : kXmlElements) {
      const std::string value = FieldText(ws, rec, e.field);
      if (!value.empty()) m.append_child(e.name).text() = value.c_str();
    }
    ++count;
    return true;
  });
  WriteTextFile(path, WriteXmlLayout(doc, {}));
  return count;
}

}  // namespace swiss
