#include "store/record_values.h"

#include "app/text.h"

namespace swiss {

void SetCreationValues(Workspace& ws, int slot) {
  auto& ev = ws.image.Event(slot);
  ev = EventRecord{};
  ev.EventKind = kKindCreated;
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
  for (auto& grid : ev.Lineups.v) {
    for (int round = 1; round <= kMaxRounds; ++round) {
      for (int seat = 1; seat <= 4; ++seat) grid(seat, round) = static_cast<uint8_t>(seat);
    }
  }
  ev.EventCodeText = "FFFF";

  const auto& s = ws.settings;
  const std::string& club = ws.startup.DataFolder;  // club defaults live under the data folder
  ev.BridgeWebsClub = Trim(s.Get(club, "Event Details", "BridgeWebsClub"));
  ev.BridgeWebsCode = Trim(s.Get(club, "Event Details", "BridgeWebsCode"));
  ev.ContactEmail = Trim(s.Get(club, "Event Details", "ContactEmail"));
  ev.ContactName = Trim(s.Get(club, "Event Details", "ContactName"));
  ev.ContactPhone = Trim(s.Get(club, "Event Details", "ContactPhone"));
  ev.DirectorName = Trim(s.Get(club, "Event Details", "Director"));
  ev.ScorerName = Trim(s.Get(club, "Event Details", "Scorer"));
  ev.Country = s.Get("RMT", "Event Details", "Country", "England");
  ev.EventCode = static_cast<uint8_t>(s.GetInt("ST", "Event Details", "P2PCharged", 0));
  ev.ClubFactor = static_cast<uint8_t>(s.GetInt("RMT", "MasterPoints", "ClubFactor", 5));
  ev.MPScaleCode = s.Get("ST", "Event Details", "MPScale", "A");
  ev.Stratified = ToBool16(s.GetBool("ST", "MasterPoints", "Stratified", false));
  ev.ScoringMethod = static_cast<uint8_t>(s.GetInt("ST", "Event Details", "Scoring", 0));
  ev.VPScale = static_cast<uint8_t>(s.GetInt("ST", "Event Details", "VPScale", 7));

  ws.image.Names(slot) = NamesRecord{};
}

void SetMovementSetUpValues(Workspace& ws, int slot) {
  auto& ev = ws.image.Event(slot);
  ev.EventKind = kKindComponent;
  ws.image.Boards(slot).Cells.Fill(BoardCell{});
  ScoreCell unscored;
  unscored.Score = kUnscored;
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
