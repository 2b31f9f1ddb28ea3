#include "setup/details_event_codes.h"

namespace swiss {
namespace {

// Temporary tables until the start-up code tables are merged.
CountryEventCodes Make(const char* label, std::vector<std::pair<const char*, const char*>> rows) {
  CountryEventCodes c;
  c.label = label;
  c.has_list = true;
  for (auto& [code, display] : rows) {
    c.codes.push_back(code);
    c.displays.push_back(display);
    c.clubs.emplace_back();
  }
  return c;
}

}  // namespace

CountryEventCodes EventCodesFor(Workspace& /*ws*/, const std::string& country) {
  if (country == "Australia") {
    return Make("ABF Grade", {{"0E", "0E Basic Duplicates (Green Points)"},
                              {"0F", "0F Supervised Duplicates (Blue/Green Points)"},
                              {"B4", "B4 Special Duplicates (Red Points)"},
                              {"B5", "B5 InterClub Tournaments (Red Points)"}});
  }
  if (country == "England") {
    return Make("HRA DPV Rate", {{"10", "10 Normal Club Session"},
                                 {"02", "02 Null Session"},
                                 {"03", "03 Annual Club Free Session"},
                                 {"04", "04 Teaching / Supervised Play (No MPs, No LRT)"},
                                 {"06", "06 Children In Need Sim Pairs"},
                                 {"07", "07 Special Sim Pairs (Non-HRA Clubs only)"},
                                 {"10", "10 Normal Club Session"},
                                 {"11", "11 Charged Novice Event, no MPs or LRT"},
                                 {"20", "20 County Event"},
                                 {"21", "21 League/Knockout Event"},
                                 {"22", "22 Approved Novice Session"},
                                 {"30", "30 Licensed Affiliated Event"},
                                 {"40", "40 Licensed Affiliated Charity Event"},
                                 {"50", "50 Blue Point Event"},
                                 {"60", "60 Licensed County Green Point Event"},
                                 {"70", "70 Commercial Event in England"},
                                 {"71", "71 Commercial Event outside of England"},
                                 {"99", "99 HRA Event (HRA Staff use only)"}});
  }
  if (country == "Cyprus") {
    return Make("CBF Event Id", {{"00", "00 Normal Club Game"},
                                 {"01", "01 Open Pairs Final"},
                                 {"02", "02 Open Pairs Qualifier"},
                                 {"03", "03 Swiss Pairs"},
                                 {"04", "04 Open Teams Round Robin"},
                                 {"05", "05 Open Teams Knockout"},
                                 {"06", "06 Open Teams Swiss"},
                                 {"07", "07 Open Teams BAM"},
                                 {"08", "08 Festival Pairs"},
                                 {"09", "09 Festival Teams"},
                                 {"10", "10 Mixed Pairs"},
                                 {"11", "11 InterClub League"},
                                 {"12", "12 Club Gold Point Event"}});
  }
  if (country == "Scotland") {
    CountryEventCodes c;
    c.label = "SBU Event Id";
    c.has_list = true;
    return c;
  }
  return {};
}

}  // namespace swiss
