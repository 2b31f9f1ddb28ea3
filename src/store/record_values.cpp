/*
 * Gives one slot of the in-memory image its starting values. SetCreationValues rebuilds the events
 * and names records from nothing, then copies in the club settings. SetMovementSetUpValues clears
 * the boards and contracts records and the per-match tallies of the events record, and leaves the
 * names and lineups as they are.
 */
#include "store/record_values.h"

#include "admin/settings_catalogue.h"
#include "app/text.h"

namespace swiss {

void SetCreationValues(Workspace& ws, int slot) {
  auto& ev = ws.image.Event(slot);
  // Resetting the record first means every field not set below starts at zero or empty.
  ev = EventRecord{};
  ev.EventKind = kKindCreated;
  // The new slot is its own single section. Slot numbers up to kMaxSlots (250) fit in the byte.
  ev.SectionSlots(1) = static_cast<uint8_t>(slot);
  ev.SectionSlotCount = 1;
  ev.PartCount = 1;
  ev.PartNumber = 1;
  ev.FirstBoard = 1;
  ev.FirstRound = 1;
  ev.FirstTable = 1;
  ev.FirstTeam = 1;
  ev.LongTriple = kTrue;
  ev.MaxPlayers = 4;
  ev.DeductGreenAwards = kTrue;
  ev.SPRoundUp = kTrue;
  ev.TripleLowBoard = 1;
  ev.StratLevel.Fill(FixedText<1>("A"));
  // Each of the 100 grids seats squad members 1 to 4 in seats 1 to 4 for every round.
  for (auto& grid : ev.Lineups.v) {
    for (int round = 1; round <= kMaxRounds; ++round) {
      for (int seat = 1; seat <= 4; ++seat) grid(seat, round) = static_cast<uint8_t>(seat);
    }
  }
  ev.EventCodeText = "FFFF";

  const auto& s = ws.settings;
  ev.BridgeWebsClub = Trim(s.Get(setting::kBridgeWebsClub));
  ev.BridgeWebsCode = Trim(s.Get(setting::kBridgeWebsCode));
  ev.ContactEmail = Trim(s.Get(setting::kContactEmail));
  ev.ContactName = Trim(s.Get(setting::kContactName));
  ev.ContactPhone = Trim(s.Get(setting::kContactPhone));
  ev.DirectorName = Trim(s.Get(setting::kClubDirector));
  ev.ScorerName = Trim(s.Get(setting::kClubScorer));
  ev.Country = s.Get(setting::kCountry);
  ev.EventCode = static_cast<uint8_t>(s.GetInt(setting::kP2PCharged));
  ev.ClubFactor = static_cast<uint8_t>(s.GetInt(setting::kClubFactor));
  ev.MPScaleCode = s.Get(setting::kMpScaleCode);
  ev.Stratified = ToBool16(s.GetBool(setting::kStratified));
  ev.ScoringMethod = static_cast<uint8_t>(s.GetInt(setting::kScoringMethod));
  ev.VPScale = static_cast<uint8_t>(s.GetInt(setting::kVpScale));

  ws.image.Names(slot) = NamesRecord{};
}

void SetMovementSetUpValues(Workspace& ws, int slot) {
  auto& ev = ws.image.Event(slot);
  ev.EventKind = kKindComponent;
  ws.image.Boards(slot).Cells.Fill(BoardCell{});
  ScoreCell unscored;
  unscored.Score = kUnscored;
  // Only Score is set, so the other fields of each cell stay zero.
  ws.image.Contracts(slot).Cells.Fill(unscored);
  ev.MatchIMPs.Fill(kNoMatchImps);
  ev.MatchScoreX100.Fill(kNoMatchScore);
  ev.BoardTablesScored.Fill(0);
  ev.Assigns.Fill(0);
  ev.SitterTeams.Fill(0);
  ev.MissingTeams.Fill(0);
  ev.LastAssignedRound = 0;
}

}  // namespace swiss
