// The one conversion from a match's IMP margin to both teams' victory points, for the event's
// scoring method and VP scale, and what the scales say about byes and names.
#pragma once

#include <optional>
#include <string>

#include "store/records.h"

namespace swiss {

// VPScale codes as stored in the event.
enum VPScaleCode : int {
  kScaleHRA = 0,
  kScaleSBU = 1,
  kScaleWBF = 2,  // WBF pre-2013, 25 points
  kScaleIRL = 3,
  kScaleACBL20 = 4,
  kScaleACBL30 = 5,
  kScaleWBFContinuous = 6,
  kScaleWBFDiscrete = 7,
};

// ScoringMethod codes.
inline constexpr int kScoringImpsToVPs = 0;
inline constexpr int kScoringPointABoard = 1;

// A margin of +-29999 means the match was not played.
inline constexpr float kNotPlayedImps = 29999;

struct VpSplit {
  float vps = 0;      // this team
  float opp_vps = 0;  // the opponents
};

// Both teams' VPs for this team's IMP margin over `boards` boards (for a short triple match, the
// boards of that match). nullopt when there is nothing to convert with: an unknown scale code,
// a triple on a scale without a triple variant, or a scoring method other than 0 or 1 (the
// caller keeps what it had). Point-a-board gives the margin itself and its negative. The formula
// scales throw AppError for 0 boards.
std::optional<VpSplit> ImpsToVPs(int scoring_method, int vp_scale, float imps, int boards,
                                 bool triple);
std::optional<VpSplit> ImpsToVPs(const EventRecord& ev, float imps, int boards, bool triple);

// The scale's short name ("HRA", "SBU", "WBF", "IRL", "ACBL20", "ACBL30", "WBF-C", "WBF-D");
// empty for an unknown code.
std::string VPScaleName(int vp_scale);

// True for the codes 0..7.
bool IsKnownVPScale(int vp_scale);

// VPs a team gets for a bye: 18 on the scales whose drawn match is 15-15, else 14.
int ByeVPs(int vp_scale);

}  // namespace swiss
