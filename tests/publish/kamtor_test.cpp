// The results-exchange document read back with pugixml: every team and player present, scores as
// the exchange wants them, empty elements left out, and the line layout.
#include "publish/kamtor.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "app/text.h"
#include "publish/xml_layout.h"
#include "reports/room_reports_fixture.h"

namespace swiss {
namespace {

using testing::RoomEvent;
using testing::TestWorkspace;

class Kamtor : public ::testing::Test {
 protected:
  // The '&' in the club name and in team 2's name checks escaping in element text and in
  // attributes. The mirror cell set here comes out as the score 5050A.
  Kamtor() : room_(tw_) {
    EventRecord& c = tw_.ws().Current();
    c.ClubName = "Bridge & Chess";
    c.ClubNumber = "1234";
    c.Country = "England";
    c.ContactName = "Ann Able";
    c.LastAssignedRound = 2;
    TeamSlotRef two = FindTeamSlot(tw_.ws(), 2);
    tw_.ws().image.Names(two.component).TeamName(two.slot) = "Bits & Bobs";
    // An arbitral average at board 2 of table 1 (round 1) in the mirror.
    tw_.ws()
        .image.Contracts(room_.event().MirrorSlot())
        .Cell(room_.event().FirstBoard(1) + 1, 1)
        .Score = 15050;
  }

  // Keeps the report in report_ so that tests can check the unmatched-player count after the
  // document is read.
  std::string Document(bool v12) {
    KamtorRequest rq;
    rq.version12 = v12;
    KamtorReport report;
    std::string text = KamtorDocument(tw_.ws(), rq, &report);
    report_ = report;
    return text;
  }

  TestWorkspace tw_;
  RoomEvent room_;
  KamtorReport report_;
};

TEST_F(Kamtor, ReadsBackWithEveryTeamAndPlayer) {
  for (bool v12 : {false, true}) {
    SCOPED_TRACE(v12 ? "1.2" : "1.1");
    // Messages are cleared so that the 1.2 pass does not see what the 1.1 pass reported.
    tw_.ui().ClearMessages();
    std::string text = Document(v12);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str())) << text;
    pugi::xml_node root = doc.child("KAMTOR");
    EXPECT_STREQ(root.attribute("Version").value(), v12 ? "1.2" : "1.1");
    EXPECT_STREQ(root.child("CLUB").child_value("CLUB_NAME"), "Bridge & Chess");
    pugi::xml_node event = root.child("EVENT");
    EXPECT_STREQ(event.attribute("EVENT_TYPE").value(), "SWISS_TEAMS");
    // Version 1.1 writes SCORING_METHOD and 1.2 writes BOARD_SCORING_METHOD; each document holds
    // only one of the two. TEAM_NAME is likewise written only in 1.2.
    EXPECT_EQ(event.child("SCORING_METHOD").empty(), v12);
    EXPECT_EQ(event.child("BOARD_SCORING_METHOD").empty(), !v12);
    EXPECT_STREQ(event.child_value("BOARDS_PLAYED"), "4");
    EXPECT_STREQ(event.child_value("SESSION_COUNT"), "1");
    EXPECT_STREQ(event.child_value("P2P_CHARGE_RATE"), "00");
    // No e-mail or telephone: the elements are left out, not written empty.
    EXPECT_TRUE(event.child("CONTACT").child("EMAIL").empty());
    EXPECT_STREQ(event.child("CONTACT").child_value("FULL_NAME"), "Ann Able");

    std::set<int> teams;
    std::set<std::string> players;
    pugi::xml_node session = event.child("SESSION");
    for (auto team : session.child("PARTICIPANTS").children("TEAM")) {
      teams.insert(team.attribute("TEAM_ID").as_int());
      EXPECT_EQ(team.attribute("TEAM_NAME").empty(), !v12);
      if (v12 && team.attribute("TEAM_ID").as_int() == 2) {
        EXPECT_STREQ(team.attribute("TEAM_NAME").value(), "Bits & Bobs");
      }
      // The ".//PLAYER" path finds players at any depth under the team, not only its direct
      // children.
      for (auto p : team.select_nodes(".//PLAYER")) {
        players.insert(p.node().child_value("PLAYER_NAME"));
      }
    }
    EXPECT_EQ(teams, (std::set<int>{1, 2, 3, 4, 5, 6}));
    for (const char* name : {"Ann Able", "Yan Zed", "Xan Yule", "Pat Page"}) {
      EXPECT_EQ(players.count(name), 1u) << name;
    }
    // Nobody is in the member file: every player is unmatched.
    EXPECT_EQ(report_.unmatched, 25);

    // Counts every MATCH in the session and every TRAVELLER_LINE under its boards, and keeps the
    // set of distinct scores.
    int matches = 0, lines = 0;
    std::set<std::string> scores;
    for (auto m : session.children("MATCH")) {
      ++matches;
      for (auto board : m.children("BOARD")) {
        for (auto line : board.children("TRAVELLER_LINE")) {
          ++lines;
          scores.insert(line.child_value("SCORE"));
        }
      }
    }
    EXPECT_EQ(matches, 6);
    // Only the round-1 cells carry a contract or an artificial score; a bare score, an unscored
    // cell and a board without a contract give no line.
    EXPECT_EQ(lines, 8);
    EXPECT_EQ(scores.count("5050A"), 1u);
    EXPECT_EQ(scores.count("420"), 1u);
  }
}

TEST_F(Kamtor, WritesTheExchangeLayout) {
  std::string text = Document(true);
  // Splitting on '\n' leaves the '\r' at the end of each line, so every expected line below ends
  // in '\r'.
  std::vector<std::string> lines = Split(text, '\n');
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r");
  EXPECT_EQ(lines[1],
            "<!DOCTYPE KAMTOR SYSTEM \"https://www.ebu.co.uk/kamtor/kamtor_v1_2.dtd\">\r");
  EXPECT_EQ(lines[2], "<KAMTOR Version=\"1.2\">\r");
  EXPECT_EQ(lines[3], "<!--ST Event 1-->\r");
  EXPECT_EQ(lines[4], "\r");
  // Attributes are written with spaces around '=' and before the closing '>', and '&' is escaped
  // as &amp;.
  EXPECT_NE(text.find("TEAM_NAME = \"Bits &amp; Bobs\" >"), std::string::npos);
  EXPECT_NE(text.find("\r\n   <CLUB>\r\n      <CLUB_NAME>Bridge &amp; Chess</CLUB_NAME>\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n\r\n            <TEAM TEAM_ID = \"1\" TEAM_NAME = \"Team A\" >\r\n"),
            std::string::npos);
  for (const auto& l : lines) {
    // Only the text before the '\r' is checked, and blank lines are skipped. Each level indents by
    // three spaces, and no line may hold an empty element pair.
    std::string t = l.substr(0, l.find('\r'));
    if (t.empty()) continue;
    size_t indent = t.find_first_not_of(' ');
    EXPECT_EQ(indent % 3, 0u) << t;
    EXPECT_EQ(t.find("></"), std::string::npos) << "empty element: " << t;
  }
}

TEST(KamtorSessionCount, FromTheBoardsPlayed) {
  struct Case {
    int rounds, boards, parts, kind, session, count;
  };
  const Case cases[] = {
      {7, 5, 1, kKindMultiSection, 0, 1},  {9, 4, 1, kKindMultiSection, 0, 2},
      {24, 4, 2, kKindMultiSession, 0, 3}, {24, 4, 2, kKindMultiSession, 1, 1},
      {24, 4, 2, kKindMultiSession, 3, 4}, {25, 4, 2, kKindMultiSession, 0, 4},
      {20, 4, 4, kKindMultiSession, 0, 4}, {30, 4, 6, kKindMultiSession, 0, 6},
  };
  // Each case gives the event's rounds, boards per round, parts and kind, the session asked for,
  // and the count expected. With 24 rounds of 4 boards in 2 parts, session 0 gives 3, session 1
  // gives 1 and session 3 gives 4.
  for (const Case& c : cases) {
    EventRecord ev;
    ev.RoundCount = static_cast<uint8_t>(c.rounds);
    ev.BoardSet = static_cast<uint8_t>(c.boards);
    ev.PartCount = static_cast<uint8_t>(c.parts);
    ev.EventKind = static_cast<uint8_t>(c.kind);
    EXPECT_EQ(KamtorSessionCount(ev, c.session), c.count)
        << c.rounds << "x" << c.boards << " session " << c.session;
  }
}

TEST(XmlClean, EscapesTheFourCharacters) {
  // Leading and trailing spaces are trimmed as well as the four characters being escaped.
  EXPECT_EQ(XMLClean("  A&B <c> \"d\" "), "A&amp;B &lt;c&gt; &quot;d&quot;");
}

}  // namespace
}  // namespace swiss
