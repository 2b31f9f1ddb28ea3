// The e-mail rules that need no server: valid addresses, who gets the results, how a message is
// addressed and handed to the mail program, and what a fault report carries.
#include "net/email.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "members/member_file.h"
#include "net/net_services.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;
using testing::TestWorkspace;

TEST(Email, ValidEmailNeedsAnAtAndADot) {
  const std::pair<const char*, bool> cases[] = {{"ann@club.example", true},
                                                {"ann.club@example", true},
                                                {"ann@club", false},
                                                {"ann.club.example", false},
                                                {"", false}};
  for (auto [address, valid] : cases) EXPECT_EQ(ValidEmail(address), valid) << address;
}

TEST(Email, OneRecipientIsInToSeveralAreAllInBcc) {
  TestWorkspace tw;
  MailMessage one = ComposeMessage(tw.ws(), {"a@b.c"}, "S", {});
  EXPECT_EQ(one.to, std::vector<std::string>{"a@b.c"});
  EXPECT_TRUE(one.bcc.empty());
  MailMessage two = ComposeMessage(tw.ws(), {"a@b.c", "d@e.f"}, "S", {});
  EXPECT_TRUE(two.to.empty());
  EXPECT_EQ(two.bcc, (std::vector<std::string>{"a@b.c", "d@e.f"}));
}

void AddMember(TestWorkspace& tw, int pid, const char* first, const char* email, int results) {
  MemberRecord rec = PlaceholderMember(pid);
  rec.Deleted = "N";
  rec.FirstName = first;
  rec.Surname = "Smith";
  rec.Email = email;
  rec.EmailResults = static_cast<uint8_t>(results);
  WriteMemberAt(tw.ws().startup.MembersFilePath, pid, rec);
}

// Members who always want results are found without an event; an invalid address asks, and No
// stops the scan with nobody chosen; a member who never wants results is left out.
TEST(Email, AnInvalidAddressAsksAndNoStops) {
  for (int answer : {kAnswerYes, kAnswerNo}) {
    TestWorkspace tw;
    AddMember(tw, 1, "Ann", "ann@club.example", 2);
    AddMember(tw, 2, "Bob", "bob-at-club", 2);
    AddMember(tw, 3, "Cy", "cy@club.example", 1);
    AddMember(tw, 4, "Di", "di@club.example", 2);
    tw.ui().Expect("Invalid Email Address 'bob-at-club' for Bob Smith. Continue?", answer);
    std::vector<std::string> recipients;
    int count = -1;
    const bool found = EmailSetRecips(tw.ws(), recipients, count);
    EXPECT_EQ(found, answer == kAnswerYes);
    if (answer == kAnswerYes) {
      EXPECT_EQ(recipients, (std::vector<std::string>{"ann@club.example", "di@club.example"}));
      EXPECT_EQ(count, 2);
    } else {
      EXPECT_TRUE(recipients.empty());
    }
    EXPECT_TRUE(tw.ui().AllAnswered());
  }
}

TEST(Email, NoRecipientSaysSo) {
  TestWorkspace tw;
  AddMember(tw, 1, "Cy", "cy@club.example", 1);
  std::vector<std::string> recipients;
  int count = 0;
  EXPECT_FALSE(EmailSetRecips(tw.ws(), recipients, count));
  EXPECT_EQ(tw.ui().LastMessage(), "No valid Recipient Email Address found?");
}

// With the mail program chosen the message goes to it (never to a real one in a test); when it
// refuses, the operator is told what is needed.
TEST(Email, TheMailProgramChoiceHandsTheMessageOver) {
  for (bool accepts : {true, false}) {
    TestWorkspace tw;
    tw.settings().SaveInt("RMT", "Admin", "chkMAPI", 1);
    std::vector<MailMessage> handed;
    tw.ws().Module<NetServices>().mail_program = [&](const MailMessage& m) {
      handed.push_back(m);
      return accepts;
    };
    EXPECT_EQ(EmailSend(tw.ws(), {"a@b.c", "d@e.f"}, "Results", {"/tmp/r.htm"}), accepts);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].bcc.size(), 2u);
    EXPECT_EQ(handed[0].attachments, std::vector<std::string>{"/tmp/r.htm"});
    EXPECT_EQ(tw.ui().messages().empty(), accepts);
  }
}

TEST(Email, AMailtoLinkCarriesRecipientsAndSubject) {
  MailMessage m;
  m.to = {"ann@club.example"};
  m.bcc = {"bob@club.example", "cy@club.example"};
  m.subject = "Results & more";
  EXPECT_EQ(MailtoLink(m),
            "mailto:ann%40club%2Eexample?bcc=bob%40club%2Eexample,cy%40club%2Eexample"
            "&subject=Results%20%26%20more");
}

TEST(Email, AFaultReportNeedsTheClubAddressAndCarriesTheFilesThatExist) {
  TestWorkspace tw;
  tw.ws().Module<NetServices>().show_send_screen = [](SendMailScreen&) {};
  EXPECT_FALSE(EmailFaultReport(tw.ws()));
  EXPECT_EQ(tw.ui().LastMessage(), "Pls set valid Club Contact Email Address");

  const auto& st = tw.ws().startup;
  std::ofstream(st.EventsFilePath) << "e";
  tw.settings().Save("RMT", "Admin", "ClubEmailAddress", "club@club.example");
  const std::vector<std::string> files = FaultReportFiles(tw.ws());
  EXPECT_NE(std::find(files.begin(), files.end(), st.EventsFilePath), files.end());
  for (const auto& f : files) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_EQ(FaultReportSubject(tw.ws()), "ST" + st.VersionText + " Fault Report");
}

}  // namespace
}  // namespace swiss
