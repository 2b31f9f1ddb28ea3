// DisplayVPScalesTM: one line per band of VPs (or per IMP for the continuous scale).
#include "scoring/vp_scale_print.h"

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

#include "scoring/vp_scales.h"
#include "scoring/vp_threshold.h"
#include "scoring/vp_wbf.h"

namespace swiss {
namespace {

// How the bands of one table are written.
struct BandStyle {
  // Band i is written as middle - i to middle + i VPs.
  int middle;             // M: VPs of a draw
  bool twenty_five;       // the 25-point scales write " 25 - " + loser from index 11
  const char* last_imps;  // before the margin that opens the last band
};

std::string BandVPs(const BandStyle& style, int i) {
  // On the 25-point scales the winner's share stops at 25 from band 11 onward while the loser's
  // keeps falling. With middle 15 and i = 12 this writes " 25 - 3".
  if (style.twenty_five && i >= 11) return fmt::format(" 25 - {}", style.middle - i);
  return fmt::format("{} - {}", style.middle - i, style.middle + i);
}

void AddRow(Grid& grid, const std::string& vps, const std::string& imps) {
  grid.NewRow();
  grid.AddCell(vps);
  grid.AddCell(imps);
}

void AddBands(Grid& grid, std::span<const int> bounds, const BandStyle& style) {
  // previous starts at -1, so the first band opens at margin 0.
  int previous = -1;
  for (size_t i = 0; i < bounds.size(); ++i) {
    if (bounds[i] <= previous) continue;  // an empty band: its bound repeats the one before
    // The VPs come from the band index i rather than the count of rows written, so after a skipped
    // band the next row jumps one VP value.
    AddRow(grid, BandVPs(style, static_cast<int>(i)),
           fmt::format("{} - {}", previous + 1, bounds[i]));
    previous = bounds[i];
  }
  // The band after the last bound holds every larger margin. For an HRA row ending at 20 with
  // middle 10, it reads "0 - 20" and " + 21".
  AddRow(grid, BandVPs(style, static_cast<int>(bounds.size())),
         fmt::format("{}{}", style.last_imps, bounds.back() + 1));
}

// The discrete scale's bounds as its conversion sees them: the last margin of each VP value.
std::vector<int> DiscreteBounds(float (*convert)(float, float), float boards, int steps) {
  std::vector<int> bounds;
  // This steps through whole-IMP margins until steps bounds are found. When the VPs first pass
  // steps + bounds.size(), the margin before is the last one worth the lower value. For example,
  // if 3 IMPs give 11 VPs on a 10-step scale, the first bound is 2. A jump of two VPs at one
  // margin pushes the same bound twice, and AddBands then skips it as an empty band.
  for (int m = 0; static_cast<int>(bounds.size()) < steps; ++m) {
    int vps = static_cast<int>(convert(static_cast<float>(m), boards));
    while (static_cast<int>(bounds.size()) < steps &&
           vps > steps + static_cast<int>(bounds.size())) {
      bounds.push_back(m - 1);
    }
  }
  return bounds;
}

void AddContinuous(Grid& grid, float (*convert)(float, float), float boards, float top) {
  // One row for each whole IMP until the VPs reach top; that last margin is marked with "+".
  for (int m = 0;; ++m) {
    float vps = convert(static_cast<float>(m), boards);
    bool last = vps >= top;
    AddRow(grid, fmt::format("{:8.2f}", vps), fmt::format("{}{}", last ? "+" : "", m));
    if (last) break;
  }
}

void AddTable(Grid& grid, const std::string& title) {
  grid.NewRow();
  grid.AddTitle(title);
  grid.NewRow();
  grid.AddHeading("Victory Points");
  grid.AddHeading("Imp Difference");
}

}  // namespace

std::optional<Grid> DisplayVPScalesTM(Workspace& ws, int scoring_method, int vp_scale, int boards,
                                      int short_boards) {
  if (boards <= 0) {
    ws.ui.Message("Pls specify Number of Boards per Match");
    return std::nullopt;
  }
  // Point-a-board is refused before the scale is checked, whatever vp_scale holds.
  if (scoring_method == kScoringPointABoard) {
    ws.ui.Message("VP Scales not applicable to Point A Board?");
    return std::nullopt;
  }
  if (!IsKnownVPScale(vp_scale)) {
    ws.ui.Message("No VP Scale Set");
    return std::nullopt;
  }

  Grid grid;
  grid.Reset("Victory Point Scale", 2);
  grid.AddTitle("Victory Point Scale");
  grid.NewRow();
  grid.AddTitle("VPScale : " + VPScaleName(vp_scale));
  grid.NewRow();
  grid.AddTitle(std::string("Scoring: ") +
                (scoring_method == kScoringImpsToVPs ? "Imps->VPs" : "???"));
  AddTable(grid, fmt::format("Matches of {} Boards", boards));

  const float full = static_cast<float>(boards);
  const float short_set = static_cast<float>(short_boards);
  const std::string triple_title = fmt::format("Triple Matches of {} Boards", short_boards);
  // Each threshold scale takes its draw VPs from its info. It writes 25-point bands only when its
  // winner cap is 25, which means WBF and IRL.
  auto threshold = [&](ThresholdScale scale, int count) {
    const ThresholdScaleInfo& info = ScaleInfo(scale);
    AddBands(grid, ThresholdRow(scale, count), {info.middle, info.winner_cap == 25, " + "});
  };
  // All eight known codes have a case. Only HRA, SBU and the two WBF formula scales add a triple
  // table.
  switch (vp_scale) {
    case kScaleHRA:
    case kScaleSBU: {
      bool hra = vp_scale == kScaleHRA;
      threshold(hra ? ThresholdScale::kHRA : ThresholdScale::kSBU, boards);
      if (short_boards > 0) {
        AddTable(grid, triple_title);
        threshold(hra ? ThresholdScale::kHRATriple : ThresholdScale::kSBUTriple, short_boards);
      }
      break;
    }
    case kScaleWBF:
      threshold(ThresholdScale::kWBF, boards);
      break;
    case kScaleIRL:
      threshold(ThresholdScale::kIRL, boards);
      break;
    case kScaleACBL20:
      threshold(ThresholdScale::kACBL20, boards);
      break;
    case kScaleACBL30:
      threshold(ThresholdScale::kACBL30, boards);
      break;
    case kScaleWBFContinuous:
      AddContinuous(grid, ImpsToWBFCVPs, full, 20);
      if (short_boards > 0) {
        AddTable(grid, triple_title);
        AddContinuous(grid, ImpsToWBFCTVPs, short_set, 10);
      }
      break;
    case kScaleWBFDiscrete:
      // The discrete WBF scale uses 10 bounds around a 10-10 draw. Its triple uses 5 around 5 and
      // labels its last band " - + ".
      AddBands(grid, DiscreteBounds(ImpsToWBFDVPs, full, 10), {10, false, " + "});
      if (short_boards > 0) {
        AddTable(grid, triple_title);
        AddBands(grid, DiscreteBounds(ImpsToWBFDTVPs, short_set, 5), {5, false, " - + "});
      }
      break;
  }
  grid.DeleteEmptyColumns();
  grid.layout_name = "VPScale";
  return grid;
}

}  // namespace swiss
