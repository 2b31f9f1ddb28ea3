// ImpsToVPs: picks the scale by code and completes the opponents' share.
#include "scoring/vp_scales.h"

#include <cmath>

#include "scoring/vp_threshold.h"
#include "scoring/vp_wbf.h"

namespace swiss {
namespace {

struct ScaleEntry {
  const char* name;
  int bye_vps;
  // This team's VPs for a full match, and for a short triple match (null: no triple variant).
  float (*full)(float margin, int boards);
  float (*triple)(float margin, int boards);
  // The opponents' share: total minus this team's, or (total 0) the same scale applied to -m,
  // for the 25-point scales whose two shares need not add up.
  int total;
};

template <ThresholdScale S>
float Threshold(float m, int boards) {
  return static_cast<float>(ImpsToThresholdVPs(S, m, boards));
}
float WBFC(float m, int boards) { return ImpsToWBFCVPs(m, static_cast<float>(boards)); }
float WBFCT(float m, int boards) { return ImpsToWBFCTVPs(m, static_cast<float>(boards)); }
float WBFD(float m, int boards) { return ImpsToWBFDVPs(m, static_cast<float>(boards)); }
float WBFDT(float m, int boards) { return ImpsToWBFDTVPs(m, static_cast<float>(boards)); }

// Indexed by VPScale code.
constexpr ScaleEntry kScaleTable[] = {
    {"HRA", 14, Threshold<ThresholdScale::kHRA>, Threshold<ThresholdScale::kHRATriple>, 20},
    {"SBU", 14, Threshold<ThresholdScale::kSBU>, Threshold<ThresholdScale::kSBUTriple>, 20},
    {"WBF", 18, Threshold<ThresholdScale::kWBF>, nullptr, 0},
    {"IRL", 18, Threshold<ThresholdScale::kIRL>, nullptr, 0},
    {"ACBL20", 14, Threshold<ThresholdScale::kACBL20>, nullptr, 20},
    {"ACBL30", 18, Threshold<ThresholdScale::kACBL30>, nullptr, 30},
    {"WBF-C", 14, WBFC, WBFCT, 20},
    {"WBF-D", 14, WBFD, WBFDT, 20},
};

const ScaleEntry* Entry(int vp_scale) {
  if (!IsKnownVPScale(vp_scale)) return nullptr;
  return &kScaleTable[vp_scale];
}

}  // namespace

bool IsKnownVPScale(int vp_scale) {
  return vp_scale >= 0 && vp_scale < static_cast<int>(std::size(kScaleTable));
}

std::optional<VpSplit> ImpsToVPs(int scoring_method, int vp_scale, float imps, int boards,
                                 bool triple) {
  if (std::fabs(imps) == kNotPlayedImps) return VpSplit{0, 0};
  const ScaleEntry* scale = Entry(vp_scale);
  if (triple) {
    if (scale == nullptr || scale->triple == nullptr) return std::nullopt;
    float vps = scale->triple(imps, boards);
    return VpSplit{vps, 10 - vps};
  }
  if (scoring_method == kScoringPointABoard) return VpSplit{imps, -imps};
  if (scoring_method != kScoringImpsToVPs || scale == nullptr) return std::nullopt;
  float vps = scale->full(imps, boards);
  float opp = scale->total > 0 ? scale->total - vps : scale->full(-imps, boards);
  return VpSplit{vps, opp};
}

std::optional<VpSplit> ImpsToVPs(const EventRecord& ev, float imps, int boards, bool triple) {
  return ImpsToVPs(ev.ScoringMethod, ev.VPScale, imps, boards, triple);
}

std::string VPScaleName(int vp_scale) {
  const ScaleEntry* scale = Entry(vp_scale);
  return scale ? scale->name : "";
}

int ByeVPs(int vp_scale) {
  const ScaleEntry* scale = Entry(vp_scale);
  return scale ? scale->bye_vps : 14;
}

}  // namespace swiss
