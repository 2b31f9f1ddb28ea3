/*
 * Reads the national body's member list (a CSV file) into a map keyed by member number and
 * surname. It then walks the in-use records of the player file, copying county and masterpoint
 * rank from matching rows, optionally reading grades, and working out the strat level and
 * handicap. Only changed records are written back, in one pass after the walk. The strat
 * thresholds live in the shared "Members" settings through LoadStratSettings and
 * SaveStratSettings, and they are checked before any update starts. Choosing a body stores its
 * code and sets the start-up state's member-list path. DownloadNationalList fetches into a
 * ".download" file beside that path and renames it into place, optionally appending the WBU list.
 * Faults inside the two long operations are caught and reported with the handler's name.
 */
#include "members/national_list.h"

#include <fmt/format.h>

#include <filesystem>
#include <unordered_map>

#include "admin/settings_catalogue.h"
#include "app/handler_error.h"
#include "app/startup.h"
#include "app/text.h"
#include "masterpoints/mp_ranks.h"
#include "members/csv_reader.h"
#include "members/member_exchange.h"
#include "members/member_file.h"
#include "members/member_index.h"
#include "members/members.h"
#include "publish/xml_layout.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

// Every key this file reads or writes sits in this section under the "RMT" application.
constexpr const char* kSection = "Members";

// Columns of the national member list.
constexpr size_t kListNumber = 0, kListSurname = 2, kListCounty = 3, kListRank = 5;

// The list fields copied into a member record; either stays empty when the row is too short to
// hold it.
struct ListEntry {
  std::string county;
  std::string rank;
};

// Both the list rows and the player records must be keyed through this one function, or no match
// is found. Example: number "12345" with surname " Smith " becomes FoldKey("12345 Smith").
std::string ListKey(std::string_view number, std::string_view surname) {
  return FoldKey(Clean(number) + " " + Trim(surname));
}

std::unordered_map<std::string, ListEntry> ReadNationalList(const std::string& path) {
  std::unordered_map<std::string, ListEntry> list;
  for (const CsvRow& row : ReadCsvRows(ReadWholeFile(path))) {
    const auto& f = row.fields;
    // Rows without a surname column (fewer than 3 fields) are dropped; shorter rows that do have a
    // surname still give an entry, with county or rank left empty.
    if (f.size() <= kListSurname) continue;
    ListEntry e;
    if (f.size() > kListCounty) e.county = Trim(f[kListCounty]);
    if (f.size() > kListRank) e.rank = Trim(f[kListRank]);
    // With duplicate keys the first row wins, because emplace leaves an existing entry as it is.
    list.emplace(ListKey(f[kListNumber], f[kListSurname]), std::move(e));
  }
  return list;
}

std::string PaddedName(const MemberRecord& rec) {
  // Left-aligns "Surname FirstName" in 26 columns so the log lines line up; longer names run on
  // and are not cut.
  return fmt::format("{:<26}", rec.Surname.Get() + " " + rec.FirstName.Get());
}

// Shows the text and returns false, so a caller can refuse and return in one statement.
bool Refuse(Workspace& ws, const std::string& text) {
  ws.ui.Message(text);
  return false;
}

// By grade a lower band position is a better grade, so band_b must not exceed band_c and band_c
// must not exceed band_d. By rank a higher ladder position is better, so strat_b must be at least
// strat_c and strat_c at least strat_d. Only the first failing pair is reported.
bool ThresholdsValid(Workspace& ws, const StratSettings& s) {
  if (s.by_grade) {
    if (s.band_b > s.band_c) return Refuse(ws, "Error: Strat Level B Grade Band less than C");
    if (s.band_c > s.band_d) return Refuse(ws, "Error: Strat Level C Grade Band less than D");
  } else {
    if (s.strat_b < s.strat_c) return Refuse(ws, "Error: Strat Level B MP Rank less than C");
    if (s.strat_c < s.strat_d) return Refuse(ws, "Error: Strat Level C MP Rank less than D");
  }
  return true;
}

}  // namespace

const std::vector<NationalBody>& NationalBodies() {
  // The order of this list is the index used by NationalBodyIndex and SetNationalBody. It is built
  // once, on the first call.
  static const std::vector<NationalBody> kBodies = {
      {"Harrowmere", "HRA"},
      {"Welsh Bridge Union", "WBU"},
      {"Scottish Bridge Union", "SBU"},
      {"American Contract Bridge League", "ACBL"},
      {"Cyprus Bridge Federation", "CBF"},
      {"Federation Swiss Bridge", "FSB"},
      {"Federation Venezuela Bridge", "FVB"},
      {"Portugese Bridge Federation", "PBF"},
      {"South Africa Bridge Federation", "SAF"},
      {"Australian Bridge Federation", "ABF"},
      {"Contract Bridge Assoc of Ireland", "CBAI"},
  };
  return kBodies;
}

int NationalBodyIndex(const std::string& code) {
  const auto& bodies = NationalBodies();
  // Exact, case-sensitive comparison. An unknown or empty code gives 0, the first body.
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (code == bodies[i].code) return static_cast<int>(i);
  }
  return 0;
}

void SetNationalBody(Workspace& ws, int index) {
  const auto& bodies = NationalBodies();
  // An out-of-range index falls back to body 0 rather than failing.
  if (index < 0 || index >= static_cast<int>(bodies.size())) index = 0;
  const std::string code = bodies[static_cast<size_t>(index)].code;
  // The choice is saved first, then mirrored into the start-up state, so later code sees the new
  // code and list path without reading the settings again.
  ws.settings.Save("RMT", kSection, "NBO", code);
  ws.startup.NationalBodyCode = code;
  ws.startup.MemberListPath = MemberListPathFor(code);
}

StratSettings LoadStratSettings(Workspace& ws) {
  const auto& st = ws.settings;
  const std::string code = NationalBodyCode(ws);
  const bool ladder_defaults = code == "HRA" || code == "WBU";
  const int ladder = static_cast<int>(RankLadderOf(code).size());
  // The defaults fit the HRA and WBU rank ladders; other bodies start from 0.
  auto rank = [&](const SettingDef& def) {
    // For other bodies a stored value is used only when the setting exists; otherwise the value is
    // 0, not the catalogue default. Any value outside 0 .. ladder size - 1 becomes 0, and with an
    // empty ladder only 0 passes. Example: a ladder of 20 levels and a stored StratB of 48 loads
    // as 0.
    const int v = ladder_defaults || st.Has(def) ? st.GetInt(def) : 0;
    return v >= 0 && v < std::max(ladder, 1) ? v : 0;
  };
  StratSettings s;
  s.strat_b = rank(setting::kStratB);
  s.strat_c = rank(setting::kStratC);
  s.strat_d = rank(setting::kStratD);
  s.band_b = st.GetInt(setting::kGradeBandB);
  s.band_c = st.GetInt(setting::kGradeBandC);
  s.band_d = st.GetInt(setting::kGradeBandD);
  // Grade mode needs optGradeBand set and optRank clear; when both are set, rank wins.
  s.by_grade = st.GetBool(setting::kOptGradeBand) &&
               !st.GetBool(setting::kOptRank);
  s.exclude_non_members = st.GetBool(setting::kExcNonMembers);
  s.report_only = st.GetBool(setting::kListReportOnly);
  s.set_handicaps = st.GetBool(setting::kSetHandicaps);
  return s;
}

void SaveStratSettings(Workspace& ws, const StratSettings& s) {
  auto& st = ws.settings;
  st.SaveInt("RMT", kSection, "StratB", s.strat_b);
  st.SaveInt("RMT", kSection, "StratC", s.strat_c);
  st.SaveInt("RMT", kSection, "StratD", s.strat_d);
  st.SaveInt("RMT", kSection, "GradeBandB", s.band_b);
  st.SaveInt("RMT", kSection, "GradeBandC", s.band_c);
  st.SaveInt("RMT", kSection, "GradeBandD", s.band_d);
  st.SaveBool("RMT", kSection, "optGradeBand", s.by_grade);
  // optRank is written as the inverse of by_grade, so the two options reload as exclusive.
  st.SaveBool("RMT", kSection, "optRank", !s.by_grade);
  st.SaveBool("RMT", kSection, "chkExcNonMembers", s.exclude_non_members);
  st.SaveBool("RMT", kSection, "chkReportOnly", s.report_only);
  st.SaveBool("RMT", kSection, "chkSetHandicaps", s.set_handicaps);
}

std::vector<std::string> GradeBandChoices() {
  std::vector<std::string> choices;
  // Position p in the result holds grade p + 1, which matches the band_* positions kept in
  // StratSettings.
  for (int g = 1; g <= 16; ++g) choices.push_back(GradeBand(g));
  return choices;
}

std::string StratByRank(int rank, const StratSettings& s) {
  // The thresholds are checked from D upwards. Example with the defaults 13/31/48: rank 20 is not
  // below 13 but is below 31, so it gives "C".
  if (rank < s.strat_d) return "D";
  if (rank < s.strat_c) return "C";
  if (rank < s.strat_b) return "B";
  return "A";
}

std::string StratByGrade(int grade, const StratSettings& s) {
  // The 1-based grade becomes a 0-based band position; a position past band_d gives D, past band_c
  // gives C, past band_b gives B. Example with the defaults 4/7/10: grade 9 gives position 8,
  // which is not past 10 but is past 7, so "C".
  const int g = grade - 1;
  if (s.band_d < g) return "D";
  if (s.band_c < g) return "C";
  if (s.band_b < g) return "B";
  return "A";
}

// Grade 12 gives 2 and grade 4 gives -6. Grades 3 and below, including 0, also give -6.
float HandicapFromGrade(int grade) { return grade > 3 ? static_cast<float>(grade - 10) : -6.0f; }

bool SetAllNationalDetails(Workspace& ws, const StratSettings& s, NationalUpdate& result) {
  // The result is reset first, so a refusal leaves zero counts and an empty log path.
  result = {};
  try {
    const std::string code = NationalBodyCode(ws);
    const std::string& path = ws.startup.MemberListPath;
    std::error_code ec;
    // With the error_code overload, a file-system error counts as a missing list instead of
    // throwing.
    if (path.empty() || !fs::is_regular_file(path, ec)) {
      return Refuse(ws, "Please download the latest National " + code + " Member Database first");
    }
    if (!ThresholdsValid(ws, s)) return false;
    if (ws.ui.OkCancel("Update Player " + code +
                       " Details (County, Masterpoint Rank, Strat Level and optionally Handicap) "
                       "using the National " +
                       code + " Member Database.") != kAnswerOk) {
      return false;
    }
    const auto list = ReadNationalList(path);
    std::vector<std::string> log;
    std::vector<std::pair<int, MemberRecord>> writes;
    bool aborted = false;
    // The callback returns false only after UpdatePlayer reports kAborted. The walk still ends
    // with the write, the log and return true.
    ForEachMember(ws.startup.MembersFilePath, [&](int n, const MemberRecord& in) {
      // Records not in use, and non-members when they are excluded, are skipped without being
      // counted.
      if (!in.InUse() || (s.exclude_non_members && in.ClubMember.Get() == "N")) return true;
      MemberRecord rec = in;
      // The match needs number and surname together, so a player whose surname differs from the
      // list counts as not found.
      auto it = list.find(ListKey(rec.NBONo.Get(), rec.Surname.Get()));
      if (it == list.end()) {
        ++result.not_found;
        // In report-only mode a miss is only logged. Otherwise each miss opens UpdatePlayer for
        // that record number.
        if (s.report_only) {
          log.push_back(PaddedName(rec) + " " + code + " No " + rec.NBONo.Get() +
                        " not found in downloaded " + code + " database. ");
          return true;
        }
        aborted = UpdatePlayer(ws, n) == UpdateOutcome::kAborted;
        return !aborted;
      }
      // County is always overwritten, even with an empty value from a short row.
      rec.County = CountyName(it->second.county);
      // A non-numeric rank leaves MPRank as it was; a numeric one is mapped through MPLIndex.
      if (IsNumeric(it->second.rank)) {
        rec.MPRank = static_cast<int16_t>(MPLIndex(ws, FieldAsInt(it->second.rank)));
      }
      // A failed grade read is logged and the old Grade is kept, and that old grade still drives
      // the strat and handicap below.
      if (s.by_grade || s.set_handicaps) {
        GradeReply reply = ReadGrade(ws, rec.NBONo.Get());
        if (!reply.error.empty()) {
          log.push_back(PaddedName(rec) + " Read Grade failed - " + reply.error);
        } else {
          rec.Grade = GradeBandCode(reply.grade);
        }
      }
      rec.Strat = s.by_grade ? StratByGrade(rec.Grade, s) : StratByRank(rec.MPRank, s);
      if (s.set_handicaps) rec.Handicap = HandicapFromGrade(rec.Grade);
      // Only changed records are queued; they are written together after the walk.
      if (!(rec == in)) writes.emplace_back(n, rec);
      ++result.updated;
      return true;
    });
    WriteMembers(ws.startup.MembersFilePath, writes);
    // The member index is invalidated only when a record was actually written.
    if (!writes.empty()) MemberIndexOf(ws).Invalidate();
    if (!log.empty()) {
      // The log always goes to temp.tmp in the reports folder, replacing any earlier one. Its
      // lines end in CR LF.
      result.log_path = ws.startup.ReportsFolder + "temp.tmp";
      std::string text;
      for (const auto& line : log) text += line + kCrLf;
      WriteTextFile(result.log_path, text);
      ws.ui.OpenInViewer(result.log_path);
    }
    // After an abort the completion message is skipped, but the function still returns true. So
    // true means not refused or cancelled, not that every player was done.
    if (!aborted) ws.ui.Message("Update Complete");
    return true;
  } catch (...) {
    ReportHandlerError(ws.ui, "SetAllNationalDetails", kMembersModule);
    return false;
  }
}

// Example: "HRA" gives "HRAListURL".
std::string NationalListUrlKey(const std::string& code) { return code + "ListURL"; }

bool DownloadNationalList(Workspace& ws, const HttpClient& http, bool append_wbu) {
  try {
    const std::string code = NationalBodyCode(ws);
    const std::string url = Trim(ws.settings.Get("RMT", kSection, NationalListUrlKey(code)));
    if (url.empty()) {
      return Refuse(ws, "The address of the " + code +
                            " member list is not set up on this computer (setting Members / " +
                            NationalListUrlKey(code) + ").");
    }
    if (ws.ui.YesNo("Download the latest " + code + " Members file" + "?") != kAnswerYes) {
      return false;
    }
    // Fetched beside the list first, so a failed download leaves the old copy in place.
    const std::string path = ws.startup.MemberListPath;
    const std::string part = path + ".download";
    HttpResponse r = http.GetToFile(url, part);
    // A transport failure or a non-2xx status both discard the partial file; the old list stays in
    // place.
    if (!r.ok || r.status < 200 || r.status > 299) {
      fs::remove(part);
      return Refuse(ws, code + " Members File failed to download?");
    }
    // The WBU list is appended only when requested and the selected body is HRA. A failed WBU
    // fetch only shows a message; the HRA list is still installed.
    if (append_wbu && code == "HRA") {
      const std::string wbu_url = Trim(ws.settings.Get("RMT", kSection, NationalListUrlKey("WBU")));
      // An empty WBU address skips the request and takes a default-constructed response.
      HttpResponse w = wbu_url.empty() ? HttpResponse{} : http.Get(wbu_url);
      if (w.ok && w.status >= 200 && w.status <= 299) {
        std::string text = ReadWholeFile(part);
        // Ends the HRA text with a line break so the first WBU row is not joined to the last HRA
        // row.
        if (!text.empty() && text.back() != '\n') text += kCrLf;
        WriteTextFile(part, text + w.body);
        ws.ui.Message("WBU Database Appended");
      } else {
        ws.ui.Message("WBU Members File failed to download?");
      }
    }
    // The old list is replaced only here, after the main download has succeeded.
    fs::rename(part, path);
    ws.ui.Message(code + " Members File downloaded. Converting for Bridgemate use...");
    return true;
  } catch (...) {
    ReportHandlerError(ws.ui, "DownloadNationalList", kMembersModule);
    return false;
  }
}

}  // namespace swiss
