// Cell texts of the reports: padding to a width (counted in characters, never cutting), numbers
// with two decimals or rounded to whole numbers, and the event's teams and names as the reports
// see them.
#pragma once

#include <string>
#include <string_view>

#include "app/workspace.h"

namespace swiss {

// Right-aligned in n / left-aligned in n: padded with blanks; a longer text is kept whole.
std::string Right(std::string_view text, int n);
std::string Left(std::string_view text, int n);
std::string Right(long long value, int n);
// The first n characters.
std::string Cut(std::string_view text, int n);
std::string Blanks(int n);
// Exactly two decimals, at least one digit before the point, rounded half away from zero.
std::string TwoDecimals(double value);
// Rounded half away from zero to a whole number (0 for NaN, clamped to +-9.2e18).
long long Whole(double value);

// Where a team number of the current event lives: the component slot and team slot carrying it
// (component 0 when no component does).
struct TeamSlotRef {
  int component = 0;
  int slot = 0;
};
TeamSlotRef FindTeamSlot(Workspace& ws, int team);

std::string ReportTeamName(Workspace& ws, int team);
// The player's display name.
std::string ReportPlayerName(Workspace& ws, int team, int player);
// "Round 5 has not been assigned - the last assigned round is 3": a ranking or report asked for a
// round beyond the draw.
std::string RoundNotAssignedText(int round, int last_assigned);
// Rebuilds what the reports read besides the totals: the combined name tables and the seating.
void PrepareReportTables(Workspace& ws);
std::string ReportCategory(Workspace& ws, int team);
std::string ReportStratLevel(Workspace& ws, int team);

// Components of the current event (slots of SectionSlots, in order).
int ComponentCount(Workspace& ws);
int ComponentAt(Workspace& ws, int position);

}  // namespace swiss
