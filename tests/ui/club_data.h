// Real-looking data for the names and player-database window tests: a member file of club
// players (names, membership numbers, counties, ranks, tags, some non-members) and a field of
// teams whose squads mix names, membership numbers and visitors.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "members/member_record.h"
#include "store/record_codec.h"
#include "store/records.h"

namespace swiss::uitest {

inline const std::vector<std::string>& FirstNames() {
  static const std::vector<std::string> names = {
      "Alan",    "Brenda", "Colin",  "Diane",  "Edward", "Fiona", "Graham", "Helen",
      "Ian",     "Janet",  "Keith",  "Linda",  "Martin", "Norma", "Oliver", "Pauline",
      "Quentin", "Rachel", "Stuart", "Teresa", "Victor", "Wendy", "Yvonne", "Zoe"};
  return names;
}

inline const std::vector<std::string>& Surnames() {
  static const std::vector<std::string> names = {
      "Abbott",  "Bennett", "Carter",  "Dawson",  "Ellis",    "Fletcher",   "Gibson",
      "Harris",  "Irving",  "Jenkins", "Kennedy", "Lambert",  "McDonald",   "Newman",
      "O'Neill", "Parker",  "Quinn",   "Robson",  "Sinclair", "Turner",     "Underwood",
      "Vaughan", "Walsh",   "Young",   "Brown",   "Clarke",   "Smith-Jones"};
  return names;
}

inline std::string ClubName(int n);

// Player n of the club file (n from 1); names repeat only after 648 players.
inline MemberRecord ClubPlayer(int n) {
  static const char* counties[] = {"KEN", "SUR", "LON", "ESX", "SUS", "MID", "Somerset"};
  MemberRecord rec;
  rec.Deleted = "N";
  rec.PID = n;
  rec.FirstName = FirstNames()[static_cast<size_t>(n * 7 + n / 27) % FirstNames().size()];
  rec.Surname = Surnames()[static_cast<size_t>(n) % Surnames().size()];
  rec.NBONo = n % 9 == 0 ? std::string() : std::to_string(100000 + n * 37);
  rec.ClubMember = n % 5 == 0 ? "N" : "Y";
  rec.Strat = std::string(1, "ABCD"[n % 4]);
  rec.County = counties[n % 7];
  rec.MPRank = static_cast<int16_t>(n % 12);
  rec.Grade = static_cast<uint8_t>(n % 17);
  if (n % 3 == 0) rec.Tag = rec.FirstName.Get().substr(0, 1) + rec.Surname.Get().substr(0, 2);
  if (n % 4 == 0) rec.Partner = ClubName(n + 1);
  return rec;
}

inline std::string ClubName(int n) {
  MemberRecord rec = ClubPlayer(n);
  return rec.FirstName.Get() + " " + rec.Surname.Get();
}

// Writes players 1..count to the member file at `path` in one go.
inline void WriteClubFile(const std::string& path, int count) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::vector<uint8_t> buf(kMemberRecordLength);
  for (int n = 1; n <= count; ++n) {
    EncodeRecord(ClubPlayer(n), buf.data(), buf.size());
    std::fwrite(buf.data(), 1, buf.size(), f);
  }
  std::fclose(f);
}

// A control event in slot 1 over one component in slot 2 of `teams` teams of up to
// `max_players`; team j's squad has four to six players: club players by name, some by
// membership number, and the odd visitor.
inline void MakeField(Workspace& ws, int teams, int max_players) {
  EventRecord& control = ws.image.Event(1);
  control.EventKind = kKindMultiSection;
  control.SlotNumber = 1;
  control.SectionSlotCount = 1;
  control.SectionSlots(1) = 2;
  control.TeamSlots = control.TeamCount = static_cast<int16_t>(teams);
  control.MaxPlayers = static_cast<uint8_t>(max_players);
  control.RoundCount = control.LastRound = 7;
  control.EventName = "Autumn Swiss Teams";
  EventRecord& sec = ws.image.Event(2);
  sec.EventKind = kKindComponent;
  sec.SlotNumber = 2;
  sec.SectionSlots(1) = 2;
  sec.SectionSlotCount = 1;
  sec.PartNumber = 1;
  sec.TeamSlots = static_cast<int16_t>(teams);
  sec.FirstTeam = sec.FirstRound = 1;
  sec.RoundCount = sec.LastRound = 7;
  NamesRecord& names = ws.image.Names(2);
  static const char* visitors[] = {"Xavier Quill", "Petra Lund", "Omar Haddad",
                                   "Greta Voss",   "Ingrid Moe", "Tomas Berg"};
  int next = 1;
  for (int j = 1; j <= teams; ++j) {
    const int squad = 4 + j % 3;
    for (int p = 1; p <= squad && p <= max_players; ++p, ++next) {
      MemberRecord rec = ClubPlayer(next);
      std::string entry = rec.FirstName.Get() + " " + rec.Surname.Get();
      if (next % 6 == 1 && !rec.NBONo.Get().empty()) entry = rec.NBONo.Get();
      if (next % 17 == 0) entry = visitors[(next / 17 - 1) % 6];
      names.PlayerName(j, p) = entry;
    }
    if (j % 4 != 0) names.TeamName(j) = ClubPlayer(next - squad).Surname.Get();
  }
  ws.CurrentEvent = 1;
  ws.EventTitle = "Autumn Swiss Teams";
}

}  // namespace swiss::uitest
