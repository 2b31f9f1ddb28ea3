// The settings catalogue as the source of every default: what a read returns when nothing is
// stored, settings made at run time (families), and the report of reads the catalogue does not
// know, which every test workspace turns into a test failure.
#include "admin/settings_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace swiss {
namespace {

struct ReadCase {
  const char* app;
  const char* section;
  const char* key;
  const char* expected;  // what a read gives with nothing stored
};

// One case per kind of entry: plain, data-folder, a report's own, a family, an entry of its own
// inside a family, a scorer option and its club copy.
TEST(SettingsCatalogue, ReadsTakeTheCataloguesDefault) {
  SettingsStore store = SettingsStore::InMemory();
  store.SetDataFolder("/data/club");
  std::vector<std::string> unknown;
  ReportUncataloguedReads(store, [&](const std::string& what) { unknown.push_back(what); });
  const ReadCase cases[] = {
      {"RMT", "Printer", "ScrollWaitS", "15"},
      {"/data/club", "Club Defaults", "Director", ""},
      {"ST", "Printer", "MoveFontSize", "12"},
      {"ST", "Printer", "MatchOrt", "0"},
      {"RMT", "Web Sites", "XYZ", ""},
      {"RMT", "Web Sites", "SBU", "https://www.sbu.org.uk/"},
      {"RMT", "Members", "WBUListURL", ""},
      {"ST", "Settings", "BM2PINCode", "7315"},
      {"ST", "ClubSettings", "AutopoweroffTime", "20"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(store.Get(c.app, c.section, c.key), c.expected) << c.section << "/" << c.key;
  }
  EXPECT_EQ(store.GetInt("ST", "Printer", "RanksFontSize"), 11);
  EXPECT_TRUE(store.GetBool("RMT", "Members", "chkReportOnly"));
  EXPECT_TRUE(unknown.empty()) << unknown.front();

  // A stored value wins; a stored number that is not one gives the default.
  store.Save("ST", "Printer", "RanksFontSize", "big");
  EXPECT_EQ(store.GetInt("ST", "Printer", "RanksFontSize"), 11);
  store.Save("ST", "Printer", "RanksFontSize", "9");
  EXPECT_EQ(store.GetInt("ST", "Printer", "RanksFontSize"), 9);
}

TEST(SettingsCatalogue, ReadOfASettingItDoesNotKnowIsReported) {
  SettingsStore store = SettingsStore::InMemory();
  std::vector<std::string> unknown;
  ReportUncataloguedReads(store, [&](const std::string& what) { unknown.push_back(what); });
  EXPECT_EQ(store.Get("ST", "Printer", "NoSuchKey"), "");
  EXPECT_EQ(store.GetInt("ST", "Nowhere", "Left", 7), 7);
  EXPECT_EQ(unknown, (std::vector<std::string>{
                         "setting not in the catalogue: ST / Printer / NoSuchKey",
                         "setting not in the catalogue: ST / Nowhere / Left"}));
}

// Each setting is listed once, says what it is for, and a family never hides an entry of its own.
TEST(SettingsCatalogue, EveryEntryIsListedOnceWithItsMeaning) {
  SettingsStore store = SettingsStore::InMemory();
  store.SetDataFolder("/data/club");
  std::set<std::tuple<std::string, std::string, std::string>> seen;
  for (const SettingDef* d : SettingsCatalogue()) {
    EXPECT_TRUE(seen.emplace(d->app, d->section, d->key).second)
        << "listed twice: " << d->section << "/" << d->key;
    EXPECT_NE(std::string(d->meaning), "") << d->key;
    EXPECT_EQ(FindSetting(store, store.AppOf(*d), d->section, d->key), d) << d->key;
  }
}

}  // namespace
}  // namespace swiss
