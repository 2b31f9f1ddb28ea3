// A workspace with a small player database and an event whose teams the names tests fill.
#pragma once

#include <fstream>
#include <string>

#include "members/member_fixture.h"
#include "store/records.h"
#include "support/test_workspace.h"

namespace swiss::testing {

class NamesFixture {
 public:
  NamesFixture() {
    // Player 2 is not a club member; player 3 is free.
    AddPlayers(ws(), {{"Ann", "Able", "111", "AA"},
                      {"Bob", "Baker", "222", "BB", false},
                      {"Gone", "Away", "333", ""},
                      {"Cy", "Cole", "444", ""}});
    DeleteMember(ws(), 3);
  }

  Workspace& ws() { return tw.ws(); }
  ScriptedUi& ui() { return tw.ui(); }

  // Control event in slot 1 over one component in slot 2 with `teams` teams.
  void MakeEvent(int teams, int max_players) {
    EventRecord& control = ws().image.Event(1);
    control.EventKind = kKindMultiSection;
    control.SectionSlotCount = 1;
    control.SectionSlots(1) = 2;
    control.TeamCount = static_cast<int16_t>(teams);
    control.TeamSlots = static_cast<int16_t>(teams);
    control.MaxPlayers = static_cast<uint8_t>(max_players);
    EventRecord& component = ws().image.Event(2);
    component.EventKind = kKindComponent;
    component.TeamSlots = static_cast<int16_t>(teams);
    component.FirstTeam = 1;
    component.PartNumber = 1;
    ws().CurrentEvent = 1;
  }

  NamesRecord& Record() { return ws().image.Names(2); }

  // A national member list: number, first name, surname per line.
  std::string WriteNationalList(const std::string& lines) {
    std::string path = tw.dir().str() + "/national.csv";
    std::ofstream(path, std::ios::binary) << lines;
    ws().startup.MemberListPath = path;
    return path;
  }

  TestWorkspace tw;
};

}  // namespace swiss::testing
