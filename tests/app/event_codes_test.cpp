// The national event-code lists and the downloaded Scottish list.
#include "app/event_codes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_workspace.h"

namespace swiss {
namespace {
using testing::TestWorkspace;

// The HRA list has 18 codes, and FindEventCode gives 0 for "10" although "10" sits at codes[6];
// "99" gives 17 and a code not in the list gives -1.
TEST(EventCodesTest, CountriesGetTheirListsAndHraCodeTenFindsIndexZero) {
  TestWorkspace t;
  const auto& tables = t.ws().Module<EventCodeTables>();
  ASSERT_TRUE(tables.built);
  const auto* hra = EventCodesForCountry(tables, "England");
  ASSERT_NE(hra, nullptr);
  EXPECT_EQ(hra->label, "HRA DPV Rate");
  ASSERT_EQ(hra->codes.size(), 18u);
  EXPECT_EQ(hra->codes[6], "10");
  EXPECT_EQ(FindEventCode(*hra, "10"), 0);
  EXPECT_EQ(FindEventCode(*hra, "99"), 17);
  EXPECT_EQ(hra->displays[17], "99 HRA Event (HRA Staff use only)");
  EXPECT_EQ(FindEventCode(*hra, "12"), -1);

  // The Cyprus list has 13 codes with "07" found at 7; a country without a list, such as Wales,
  // gives nullptr.
  const auto* cbf = EventCodesForCountry(tables, "Cyprus");
  ASSERT_NE(cbf, nullptr);
  EXPECT_EQ(cbf->codes.size(), 13u);
  EXPECT_EQ(FindEventCode(*cbf, "07"), 7);
  EXPECT_EQ(EventCodesForCountry(tables, "Australia")->displays[2],
            "B4 Special Duplicates (Red Points)");
  EXPECT_EQ(EventCodesForCountry(tables, "Wales"), nullptr);

  // No network: the Scottish list holds one empty entry.
  const auto* sbu = EventCodesForCountry(tables, "Scotland");
  // Without a download the Scottish label is still set, but codes and clubs hold a single empty
  // string.
  EXPECT_EQ(sbu->label, "SBU Event Id");
  EXPECT_EQ(sbu->codes, std::vector<std::string>{""});
  EXPECT_EQ(sbu->clubs, std::vector<std::string>{""});
}

TEST(EventCodesTest, DownloadedScottishListIsReadWhenMarked) {
  TestWorkspace t(false);
  t.ws().startup.SharedDataFolder = t.dir().str();
  std::string fetched_url;
  // The fetcher receives the URL and the path to write to and returns true on success; the test
  // records the URL it was given.
  InitialiseEventCodes(t.ws(), [&](const std::string& url, const std::string& path) {
    fetched_url = url;
    // The first line marks the file as a valid list; a blank line is skipped, fields past the
    // third are ignored, and each display is built as club, "/", name.
    std::ofstream(path) << "MEMPAD list\r\n"
                           "S01,Club Pairs,Edinburgh BC\r\n"
                           "\r\n"
                           "S02,Open Teams,All clubs,extra,more\r\n";
    return true;
  });
  EXPECT_EQ(fetched_url, kScottishEventCodesUrl);
  const auto& sbu = t.ws().Module<EventCodeTables>().sbu;
  EXPECT_EQ(sbu.codes, (std::vector<std::string>{"S01", "S02"}));
  EXPECT_EQ(sbu.displays,
            (std::vector<std::string>{"Edinburgh BC/Club Pairs", "All clubs/Open Teams"}));
  EXPECT_EQ(sbu.names, (std::vector<std::string>{"Club Pairs", "Open Teams"}));
  EXPECT_EQ(sbu.clubs, (std::vector<std::string>{"Edinburgh BC", "All clubs"}));
}

// A file without the marker line and a fetch that returns false both leave the single empty entry.
TEST(EventCodesTest, UnmarkedOrFailedScottishDownloadGivesOneEmptyEntry) {
  TestWorkspace t(false);
  t.ws().startup.SharedDataFolder = t.dir().str();
  InitialiseEventCodes(t.ws(), [](const std::string&, const std::string& path) {
    std::ofstream(path) << "<html>not found</html>\nS01,A,B\n";
    return true;
  });
  EXPECT_EQ(t.ws().Module<EventCodeTables>().sbu.codes, std::vector<std::string>{""});
  InitialiseEventCodes(t.ws(), [](const std::string&, const std::string&) { return false; });
  EXPECT_EQ(t.ws().Module<EventCodeTables>().sbu.displays, std::vector<std::string>{""});
}

}  // namespace
}  // namespace swiss
