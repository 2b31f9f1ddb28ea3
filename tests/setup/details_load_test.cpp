// Loading the details screen in its three modes, the lists it offers, the existing-event OK path,
// club defaults and the club picker.
#include <filesystem>
#include <fstream>

#include "setup/club_screen.h"
#include "setup/details_fixture.h"
#include "setup/details_lists.h"

namespace swiss::testing {
namespace {

// A two-session UK event: components 1..4 and control event 5.
void CreateUkEvent(DetailsTest& t, DetailsScreen& s, ScriptedUi& ui) {
  // The movement has two sessions (7 and 6 rounds) and one section row, Red/Blue with 10 tables,
  // so the event is built as components 1 to 4 with the control event in slot 5.
  s.txtClubName = "Harrow Club";
  s.txtEventName = "Winter Swiss";
  for (auto [i, r] : {std::pair{0, "7"}, std::pair{1, "6"}}) s.msgSession[i] = r;
  s.msgSection[0] = {"Red", "Blue", "10"};
  ui.Expect("", kAnswerYes);
  // This ASSERT sits in a void helper, so a failure returns only from the helper and the calling
  // test carries on.
  ASSERT_EQ(s.cmdOK_Click(), DetailsNext::kEventList);
  (void)t;
}

// The lookups are pinned here: 131 countries from Albania to Zimbabwe, with Wales at position 127.
// VP scale code 2 sits at the "WBF pre-2013" position, position 6 holds code 0, and an unknown
// code (42) maps to position 0.
TEST(DetailsLists, CountriesAndScales) {
  const auto& countries = DetailsCountries();
  ASSERT_EQ(countries.size(), 131u);
  EXPECT_EQ(countries.front(), "Albania");
  EXPECT_EQ(countries.back(), "Zimbabwe");
  EXPECT_EQ(CountryPosition("Wales"), 127);
  EXPECT_EQ(VPScaleList()[static_cast<size_t>(VPScalePositionOfCode(2))].caption,
            std::string("WBF pre-2013"));
  EXPECT_EQ(VPScaleCodeAtPosition(6), 0);  // "HRA pre-1/9/13"
  EXPECT_EQ(VPScalePositionOfCode(42), 0);
  EXPECT_EQ(DayList().front(), "01");
  EXPECT_EQ(MonthList().back(), "Dec");
  EXPECT_EQ(YearList().back(), "2060");
}

// Defaults are saved under their settings sections before the screen loads. The stored country
// "Atlantis" is not in the list, so "England" is shown. MatchResults 2 becomes ResultsMode 2, and
// optAust becomes the Australian movement. The stored event name is not used for a created event;
// "Sect1" is shown instead.
TEST_F(DetailsTest, CreatedEventLoadsDefaults) {
  settings().Save(ws().startup.DataFolder, "Event Details", "ClubName", "Stored Club");
  settings().Save("RMT", "Event Details", "Country", "Atlantis");
  settings().SaveInt("ST", "Event Details", "MatchResults", 2);
  settings().SaveBool("ST", "Event Details", "optAust", true);
  settings().SaveInt("ST", "Event Details", "cboBoardSet", 8);
  auto screen = NewEventScreen();
  EXPECT_EQ(screen->mode(), DetailsScreen::Mode::kCreated);
  EXPECT_EQ(screen->txtClubName, "Stored Club");
  EXPECT_EQ(screen->cboCountry, "England");  // a country not in the list
  EXPECT_EQ(screen->txtEventName, "Sect1");
  EXPECT_EQ(screen->ResultsMode, 2);
  EXPECT_EQ(screen->Movement, MovementStyle::kAustralian);
  EXPECT_EQ(screen->SectionRowsShown(), 1);
  EXPECT_FALSE(screen->MirrorColumnVisible());
  EXPECT_EQ(screen->cboBoardSet, 8);
  EXPECT_EQ(screen->cboT3LowBoard, 49);
  EXPECT_EQ(DayList()[static_cast<size_t>(screen->cboDay)], "13");  // today
  EXPECT_EQ(screen->cboMonth, 11);
  EXPECT_FALSE(screen->LaterScreensEnabled());
  EXPECT_FALSE(screen->NoteText().empty());
  // With England as the country, the event code label is "HRA DPV Rate" and there are 18 code
  // choices.
  EXPECT_EQ(screen->lblEventCode, "HRA DPV Rate");
  EXPECT_EQ(screen->cboEventCodeItems.size(), 18u);
}

// EventCode 6 with text "10" selects position 0. Code 30 lies beyond the list, so loading resets
// both the selection and the stored EventCode to 0.
TEST_F(DetailsTest, StoredCodeTenSelectsTheFirstTen) {
  auto screen = NewEventScreen();
  auto& ev = ws().Current();
  ev.EventCode = 6;
  ev.EventCodeText = "10";
  screen->LoadEventDetails();
  EXPECT_EQ(screen->cboEventCode, 0);
  ev.EventCodeText = "FFFF";
  ev.EventCode = 30;  // beyond the list
  screen->LoadEventDetails();
  EXPECT_EQ(screen->cboEventCode, 0);
  EXPECT_EQ(ev.EventCode, 0);
  // Changing the country to France relabels the code as "Event Id", and "Unused" is the only
  // choice.
  screen->cboCountry = "France";
  screen->cboCountry_Click();
  EXPECT_EQ(screen->lblEventCode, "Event Id");
  EXPECT_EQ(screen->cboEventCodeItems, std::vector<std::string>{"Unused"});
}

// Code 2 on the control event loads as the "WBF pre-2013" position. Choosing position 6 maps back
// to code 0, both in the saved default and in the event record read again by LoadNewEvent.
TEST_F(DetailsTest, VPScaleListMapsCodes) {
  auto screen = NewEventScreen();
  CreateUkEvent(*this, *screen, ui());
  ASSERT_TRUE(LoadNewEvent(ws(), 5));
  ws().image.Event(5).VPScale = 2;
  DetailsScreen control(ws());
  control.Form_Load();
  EXPECT_EQ(VPScaleList()[static_cast<size_t>(control.cboVPScale)].caption,
            std::string("WBF pre-2013"));
  control.cboVPScale = 6;
  EXPECT_EQ(control.cmdOK_Click(), DetailsNext::kEventMenu);
  EXPECT_EQ(settings().GetInt("ST", "Event Details", "VPScale", -1), 0);
  ASSERT_TRUE(LoadNewEvent(ws(), 5));  // as saved
  EXPECT_EQ(ws().image.Event(5).VPScale, 0);
}

// In control mode the movement and the table count cannot be edited. The session rounds and the
// section row are refilled from the components. The tables column shows 11, the stored team slots,
// although 10 was typed.
TEST_F(DetailsTest, ControlEventShowsItsMovementReadOnly) {
  auto screen = NewEventScreen();
  CreateUkEvent(*this, *screen, ui());
  LoadNewEvent(ws(), 5);
  DetailsScreen control(ws());
  control.Form_Load();
  EXPECT_EQ(control.mode(), DetailsScreen::Mode::kControl);
  EXPECT_FALSE(control.MovementFrameEnabled());
  EXPECT_FALSE(control.NumTablesEnabled());
  EXPECT_EQ(control.msgSession[0], "7");
  EXPECT_EQ(control.msgSession[1], "6");
  EXPECT_EQ(control.msgSession[2], "");
  EXPECT_EQ(control.msgSection[0].primary, "Red");
  EXPECT_EQ(control.msgSection[0].mirror, "Blue");
  EXPECT_EQ(control.msgSection[0].tables, "11");
  EXPECT_EQ(control.msgSection[1].primary, "");
  EXPECT_EQ(control.cboBoardSet, 7);
  EXPECT_EQ(control.Movement, MovementStyle::kUK);
  EXPECT_EQ(control.txtEventName, "Winter Swiss");

  // Only details such as the event name can be changed here, and OK takes the screen back to the
  // event menu.
  control.txtEventName = "Winter Swiss Final";
  EXPECT_EQ(control.cmdOK_Click(), DetailsNext::kEventMenu);
  EXPECT_EQ(ws().image.Event(5).EventName.Get(), "Winter Swiss Final");
  EXPECT_EQ(ws().EventTitle,
            "Event 5: Harrow Club Winter Swiss Final 13/12/2026 MultiSession WBF-D VPs Board "
            "Scoring");
  // OK stores the screen as the next event's defaults.
  EXPECT_EQ(settings().Get(ws().startup.DataFolder, "Event Details", "EventName"),
            "Winter Swiss Final");
}

// Slot 2 is the session-1 Blue component, so the screen opens in component mode: section details
// are shown and the movement frame is hidden.
TEST_F(DetailsTest, ComponentOkSetsTablesAndWarns) {
  auto screen = NewEventScreen();
  CreateUkEvent(*this, *screen, ui());
  ui().ClearMessages();
  LoadNewEvent(ws(), 2);
  DetailsScreen component(ws());
  component.Form_Load();
  EXPECT_EQ(component.mode(), DetailsScreen::Mode::kComponent);
  EXPECT_TRUE(component.SectionDetailsVisible());
  EXPECT_FALSE(component.MovementFrameVisible());
  EXPECT_EQ(component.cboNumTables, 11);
  EXPECT_EQ(component.txtSection, "Blue");
  // Changing the tables to 12 and the section to Green writes both to the component's record. OK
  // then shows a message saying the control event may need to be recreated.
  component.cboNumTables = 12;
  component.txtSection = "Green";
  EXPECT_EQ(component.cmdOK_Click(), DetailsNext::kEventMenu);
  EXPECT_EQ(ui().LastMessage(),
            "Event Details updated. You may need to recreate the Multi(Control) Event");
  EXPECT_EQ(ws().image.Event(2).TeamSlots, 12);
  EXPECT_EQ(ws().image.Event(2).SectionName.Get(), "Green");
  EXPECT_EQ(ws().EventTitle,
            "Event 2: Harrow Club Winter Swiss 13/12/2026 Session 1 Section Green WBF-D VPs "
            "Board Scoring");
}

// Storing trims the club name (" Harrow Club " becomes "Harrow Club"). The values go to different
// places: the club name under "Club Defaults" and the HRA number under "Event Details" in the data
// folder, the country under "RMT", and the scoring under "ST".
TEST_F(DetailsTest, ClubDefaultsAreStoredAndRestored) {
  auto screen = NewEventScreen();
  screen->txtClubName = " Harrow Club ";
  screen->txtClubHRANumber = "0123";
  screen->txtBWCode = "secret";
  screen->cboCountry = "Wales";
  screen->cboScoring = 1;
  ui().Expect("Confirm you wish to store these as the Normal default Club/Event Details?",
              kAnswerYes);
  screen->cmdStoreDefaults_Click();
  const std::string data = ws().startup.DataFolder;
  EXPECT_EQ(settings().Get(data, "Club Defaults", "ClubName"), "Harrow Club");
  EXPECT_EQ(settings().Get(data, "Event Details", "ClubHRANumber"), "0123");
  EXPECT_EQ(settings().Get("RMT", "Club Defaults", "Country"), "Wales");
  EXPECT_EQ(settings().GetInt("ST", "Club Defaults", "Scoring", 0), 1);

  screen->txtClubName = "Other";
  screen->cboCountry = "Spain";
  screen->cboScoring = 0;
  // Answering No leaves the screen as it is. Answering Yes puts back every stored field, including
  // the BW code, and shows no message.
  ui().Expect("Confirm you wish to restore Club Defaults?", kAnswerNo);
  screen->cmdRestoreDefaults_Click();
  EXPECT_EQ(screen->txtClubName, "Other");
  ui().Expect("Confirm you wish to restore Club Defaults?", kAnswerYes);
  screen->cmdRestoreDefaults_Click();
  EXPECT_EQ(screen->txtClubName, "Harrow Club");
  EXPECT_EQ(screen->txtBWCode, "secret");
  EXPECT_EQ(screen->cboCountry, "Wales");
  EXPECT_EQ(screen->cboScoring, 1);
  EXPECT_TRUE(ui().messages().empty());
}

// Lookup is refused for any country other than England, Scotland or Wales. For England with no
// list file yet, the message names ClubsHRA.csv.
TEST_F(DetailsTest, ClubLookup) {
  ws().startup.SharedDataFolder = ws().startup.DataFolder + "/RMT";  // never the user's own
  auto screen = NewEventScreen();
  screen->cboCountry = "Spain";
  EXPECT_EQ(screen->cmdClubLookup_Click(), DetailsNext::kStay);
  EXPECT_EQ(ui().LastMessage(), "Lookup only available if Country = England, Scotland or Wales!");

  screen->cboCountry = "England";
  EXPECT_EQ(screen->cmdClubLookup_Click(), DetailsNext::kStay);  // no list file yet
  EXPECT_NE(ui().LastMessage().find("ClubsHRA.csv"), std::string::npos);

  {
    const std::filesystem::path path = ClubListPath(ws(), "England");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path);
    // The file has CRLF and LF endings and a blank line; the blank line is skipped, leaving 2
    // clubs. Fields after the fourth stay joined in the number as "7,extra,more".
    out << "x,Harrow Bridge Club,London,00042\r\n\r\ny,Hastings BC,Sussex,7,extra,more\n";
  }
  ASSERT_EQ(screen->cmdClubLookup_Click(), DetailsNext::kClubLookup);
  ClubScreen& picker = *screen->club_lookup();
  ASSERT_EQ(picker.clubs().size(), 2u);
  EXPECT_EQ(picker.clubs()[1].number, "7,extra,more");

  // Typing "has" completes to the first club whose name starts with it, keeping the typed letters
  // as typed. The 8 completed characters after the first 3 are selected ("hastings BC" has 11
  // characters).
  picker.txtClub_Change("has");
  EXPECT_EQ(picker.txtClub, "hastings BC");
  EXPECT_EQ(picker.SelStart, 3);
  EXPECT_EQ(picker.SelLength, 8);
  // Passing true (Backspace) suppresses completion on the next change only; the change after that,
  // "Harr", completes again.
  picker.txtClub_KeyDown(true);
  picker.txtClub_Change("ha");
  EXPECT_EQ(picker.txtClub, "ha");  // Backspace: no completion this time
  picker.txtClub_Change("Harr");
  EXPECT_EQ(picker.txtClub, "Harrow Bridge Club");

  // OK returns 0 for a name that matches no club. It returns 1 for "harrow", which matches Harrow
  // Bridge Club regardless of case.
  picker.txtClub = "Zzz";
  EXPECT_EQ(picker.cmdOK_Click(), 0);
  EXPECT_EQ(ui().LastMessage(), "Invalid Club Name");
  picker.txtClub = "harrow";
  ASSERT_EQ(picker.cmdOK_Click(), 1);
  // ClubChosen copies the name and the number, and the number's leading zeros are dropped ("00042"
  // becomes "42").
  screen->ClubChosen(picker);
  EXPECT_EQ(screen->txtClubName, "Harrow Bridge Club");
  EXPECT_EQ(screen->txtClubHRANumber, "42");
}

// For Scotland the club name comes from field 2 (counting from 0) and the number from field 1. The
// England line above took the name from field 1 and the number from field 3.
TEST(ClubList, ScotlandListsFieldTwoWithFieldOneAsNumber) {
  auto clubs = ParseClubList("A,0099,Edinburgh BC,x\n", "Scotland");
  ASSERT_EQ(clubs.size(), 1u);
  EXPECT_EQ(clubs[0].name, "Edinburgh BC");
  EXPECT_EQ(clubs[0].number, "0099");
}

// Cancelling a created event goes back to the event list, and slot 1 stays at 0.
TEST_F(DetailsTest, CancelOfCreatedEventGoesBackToTheList) {
  auto screen = NewEventScreen();
  EXPECT_EQ(screen->cmdCancel_Click(), DetailsNext::kEventList);
  EXPECT_EQ(ws().image.Event(1).SlotNumber, 0);
}

// On the control event, both buttons open their windows. The VP scale request carries the event's
// board set, 7.
TEST_F(DetailsTest, MasterpointsAndVPScaleOpenTheirWindows) {
  auto screen = NewEventScreen();
  CreateUkEvent(*this, *screen, ui());
  LoadNewEvent(ws(), 5);
  DetailsScreen control(ws());
  control.Form_Load();
  EXPECT_EQ(control.cmdMasterpoints_Click(), DetailsNext::kMasterpoints);
  EXPECT_EQ(control.cmdPrintVPScale_Click(), DetailsNext::kVPScale);
  EXPECT_EQ(control.vp_scale_request().vp_scale, 7);
  EXPECT_EQ(control.vp_scale_request().board_set, 7);
}

}  // namespace
}  // namespace swiss::testing
