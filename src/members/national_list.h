// The national body's member list and what it sets in the player database: county, masterpoint
// rank, grade, stratification level and handicap ("Set All Player <code> Details"), the
// thresholds that decide the strat levels, and the download of the list.
#pragma once

#include <string>

#include "app/workspace.h"
#include "net/http_client.h"

namespace swiss {

// The national bodies of the list cboNBO, in its order: name and code.
struct NationalBody {
  const char* name;
  const char* code;
};
const std::vector<NationalBody>& NationalBodies();
// The list position of a code (an unknown code selects 0).
int NationalBodyIndex(const std::string& code);
// Makes the body at `index` the selected one: the setting, the start-up state's code and the
// local copy of its member list, and the index (its member numbers may differ).
void SetNationalBody(Workspace& ws, int index);

// The strat thresholds and options of the player-database screen (shared settings "Members").
struct StratSettings {
  bool by_grade = false;                         // optGradeBand; else by rank (optRank)
  int strat_b = 48, strat_c = 31, strat_d = 13;  // rank-ladder positions
  int band_b = 4, band_c = 7, band_d = 10;       // grade-band list positions ("Ace-S" = 0)
  bool exclude_non_members = false;              // chkExcNonMembers
  bool report_only = true;                       // chkReportOnly
  bool set_handicaps = true;                     // chkSetHandicaps
};
StratSettings LoadStratSettings(Workspace& ws);
void SaveStratSettings(Workspace& ws, const StratSettings& s);
// The grade-band names of the threshold lists: "Ace-S" .. "Two".
std::vector<std::string> GradeBandChoices();

// Strat level of a rank-ladder position, and of a grade (1 "Ace-S" .. 16 "Two").
std::string StratByRank(int rank, const StratSettings& s);
std::string StratByGrade(int grade, const StratSettings& s);
// Handicap of a grade: grade - 10 above "Ace-C", else -6 (no grade counts as the best).
float HandicapFromGrade(int grade);

// "Set All Player <code> Details" over the in-use members. Returns false when it was refused or
// cancelled (its message has been shown).
struct NationalUpdate {
  int updated = 0;
  int not_found = 0;
  std::string log_path;  // empty when nothing was logged
};
bool SetAllNationalDetails(Workspace& ws, const StratSettings& s, NationalUpdate& result);

// The setting that holds the address of a body's member list ("RMT" / "Members" / code +
// "ListURL").
std::string NationalListUrlKey(const std::string& code);
// "Download <code> Database": asks, fetches the list into ws.startup.MemberListPath (with
// `append_wbu`, the WBU list appended) and says how it went. False when nothing was fetched.
bool DownloadNationalList(Workspace& ws, const HttpClient& http, bool append_wbu);

}  // namespace swiss
