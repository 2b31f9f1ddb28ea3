// Check slips: the slip each team's captain checks after a round - where the team plays next, its
// total and place, its round-by-round VPs and the boards of the match (scores at both tables and
// the team's IMPs, or every contract with cross-IMPs when expanded). The two slips of a table
// stand side by side; collated output orders the rows so that a guillotined stack falls in order.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

struct CheckSlipsRequest {
  std::string path;
  int format = 1;
  int section = 0;  // position on the report screen's list, 0 = all
  int round = 0;    // 0 = the last assigned round
  bool collated = false;
  bool expanded = false;
  bool exclude_leaders = false;
  bool team_order = false;
  int team = 0;  // 0 = every team
  bool line_print = false;
  int per_page = 5;  // slip rows per printed page, for collated output
};

// Faults are shown ("... in procedure ReportCheckSlips of Form frmReports"); false then.
bool ReportCheckSlips(Workspace& ws, const CheckSlipsRequest& request);

// The order in which `rows` slip rows go onto pages of `per_page` rows so that the guillotined
// stack is in order: page by page, the 1-based row numbers (a page may hold fewer rows).
std::vector<std::vector<int>> CollatedPages(int rows, int per_page);

}  // namespace swiss
