/*
 * Builds the ordered list of every setting definition once, indexes the entries without wildcards
 * by application, section and key, and resolves a read to its definition. FindSetting tries that
 * hash index first and otherwise scans the whole list, accepting entries whose section and key
 * patterns match. An entry of its own beats a family entry, and the first match in list order
 * wins. Entries of the data folder are matched against the store's current data folder name, not
 * against their application text. ReportUncataloguedReads hands this lookup to the store.
 */
#include "admin/settings_catalogue.h"

#include <string_view>
#include <unordered_map>

namespace swiss {

namespace setting {
// Read by name from the live results screen.
inline constexpr SettingDef kLiveBind{"ST", "LiveResults", "Bind", "0.0.0.0",
                                      "Address the live results server listens on"};
// Defined in this file rather than the header, so only this translation unit can name them; they
// still enter the catalogue and the exact index like every header entry, told apart from each
// other by key.
inline constexpr SettingDef kLivePort{"ST", "LiveResults", "Port", "8080",
                                      "Port of the live results server (0: any free port)"};
}  // namespace setting

// Built on the first call as a function-local static, so initialisation happens once even with
// concurrent callers; every later call returns the same vector. The order matters twice: "settings
// list" prints in it, and both ExactEntries and FindSetting keep the earliest of equal matches.
const std::vector<const SettingDef*>& SettingsCatalogue() {
  using namespace setting;
  // Grouped by application and section, as "settings list" prints them.
  static const std::vector<const SettingDef*> kAll = [] {
    // The list macros expand with an entry macro that pastes names: SWISS_SITE_ENTRY(code,
    // address) gives &kSite##code, each print item gives three pointers (Font, Size, Ort), and
    // SWISS_SCORER_OPTIONS is expanded twice, once as kScorer##name and once as kScorerClub##name.
    // Each helper macro is undefined right after its use.
    std::vector<const SettingDef*> all = {
        // The data folder's own settings.
        &kEventsFile, &kBoardsFile, &kContractsFile, &kNamesFile, &kMembersFile, &kClubName,
        &kClubNumber, &kContactName, &kContactPhone, &kContactEmail, &kClubEventName,
        &kClubDirector, &kClubScorer, &kClubSectionName, &kBridgeWebsClub, &kBridgeWebsCode,
        &kMpClubName, &kMpClubNumber, &kClubDefaultTexts,
        // Settings shared with the sibling programs.
        &kUseMapi, &kPcBrowser, &kClubEmailAddress, &kAdminInitFolder, &kBridgeUnit, &kBMFile,
        &kScrollFolder, &kOptNotepad, &kOptHtm, &kOptScroll, &kScorerFtpHost, &kScorerFtpUser,
        &kScorerFtpPage, &kClubDefaultsCountry, &kClubDefaultWebSite, &kEmailFrom, &kEmailPort, &kEmailServer,
        &kEmailUser, &kEmailRemote, &kEmailAuth, &kEmailSsl, &kCountry, &kWebSite, &kClubFactor,
        &kNationalBody, &kMembersInitDirD, &kMembersInitDirI, &kGradeBandB, &kGradeBandC,
        &kGradeBandD, &kStratB, &kStratC, &kStratD, &kOptRank, &kOptGradeBand, &kExcNonMembers, &kListReportOnly, &kSetHandicaps,
        &kNationalListUrls, &kConvertPC, &kAZOrder, &kHtmTable, &kHtmRow, &kHtmCol,
        &kHtmBackground, &kMoveCardColour, &kHtmRanksFont, &kHtmNormalFont, &kHtmRanksFontSize,
        &kHtmNormalFontSize, &kNotePadFont, &kNotePadFontSize, &kLeftMargin, &kScrollLines,
        &kScrollSpeed, &kScrollWaitS, &kScrollTimeS, &kPropsRank, &kPropsStrat, &kPropsInitDirX,
        &kNoTrailZeros, &kAutoBoard, &kOmitVulCheck, &kUsStyle,
#define SWISS_SITE_ENTRY(code, address) &kSite##code,
        SWISS_NATIONAL_SITES(SWISS_SITE_ENTRY)
#undef SWISS_SITE_ENTRY
        &kOtherSites,
        // This program's settings.
        &kAdminInitDirE, &kUpdateFolder, &kMembersArea, &kWhatsNewPage, &kDownloadPage,
        &kDanish, &kInSection, &kZigZag, &kBridgeWebsUrl, &kBridgeWebsSite, &kBridgeWebsEmail,
        &kClubMpNumTables, &kClubMpEventType, &kClubMpWinAward, &kClubMpScaleIndex,
        &kClubStratified, &kClubP2PCharged, &kClubScoring, &kP2PCharged, &kMpScaleCode, &kMpScaleIndex, &kScoringMethod,
        &kVpScale, &kMatchResultsMode, &kOptAmerican, &kOptAust, &kOptAustMulti, &kHighBoard,
        &kBoardSet, &kShortSet, &kT1LowBoard, &kT3LowBoard, &kSupportEmail, &kFlexLeft,
        &kFlexTop, &kFormLeft, &kFormTop, &kDealType, &kDealInitDir, &kImportEventInitDir,
        &kLiveBind, &kLivePort, &kCheckUrl, &kEventCodesUrl, &kClubsHraUrl, &kClubsSbuUrl, &kBackupDate, &kStratified,
        &kCertificatePrefix, &kOfficeAddressWbu, &kOfficeAddressHra, &kBigScreen, &kNboInput,
        &kRound1Lineup, &kNamesInitDir, &kAssignsPerPage, &kCheckPerPage,
#define SWISS_PRINT_ENTRIES(word, size, ort, what) \
  &kPrint##word##Font, &kPrint##word##Size, &kPrint##word##Ort,
        SWISS_REPORT_PRINT(SWISS_PRINT_ENTRIES)
#undef SWISS_PRINT_ENTRIES
        &kViewerLeft, &kViewerTop, &kViewerWidth, &kViewerHeight,
#define SWISS_OPTION_ENTRY(name, value, meaning) &kScorer##name,
        SWISS_SCORER_OPTIONS(SWISS_OPTION_ENTRY)
#undef SWISS_OPTION_ENTRY
#define SWISS_CLUB_OPTION_ENTRY(name, value, meaning) &kScorerClub##name,
        SWISS_SCORER_OPTIONS(SWISS_CLUB_OPTION_ENTRY)
#undef SWISS_CLUB_OPTION_ENTRY
        &kDtdHost, &kXmlFolder,
        // The table-scorer vendor's own settings.
        &kBMPlayerDBLocation, &kBMLogFileLocation, &kOverrideDBSettings,
    };
    return all;
  }();
  return kAll;
}

namespace {

// "Name*" matches every name that starts with "Name", "*Name" every name that ends with it;
// anything else matches itself.
bool Matches(std::string_view pattern, std::string_view name) {
  // The trailing star is tested first, so "*Name*" is treated as a prefix pattern whose prefix
  // begins with a literal '*'. A lone "*" leaves an empty prefix and matches every name.
  if (!pattern.empty() && pattern.back() == '*') {
    pattern.remove_suffix(1);
    // substr clamps to the name's length, so a name shorter than the prefix compares unequal
    // instead of throwing: "Print*" against "Pr" compares "Pr" with "Print".
    return name.substr(0, pattern.size()) == pattern;
  }
  if (!pattern.empty() && pattern.front() == '*') {
    pattern.remove_prefix(1);
    // The length test comes first because name.size() - pattern.size() would wrap round for a
    // shorter name; "*Font" against "Size" fails on length alone.
    return name.size() >= pattern.size() && name.substr(name.size() - pattern.size()) == pattern;
  }
  return name == pattern;
}

// Joins the three parts with the 0x1f control character, so ("ab", "c", "d") and ("a", "bc", "d")
// give different keys as long as no part contains that character.
std::string ExactKey(std::string_view app, std::string_view section, std::string_view key) {
  std::string k;
  k.reserve(app.size() + section.size() + key.size() + 2);
  k.append(app).append(1, '\x1f').append(section).append(1, '\x1f').append(key);
  return k;
}

// The entries of their own (no pattern), by application, section and key; the first of equal
// entries wins, as in the catalogue's order. Reads run on hot paths (totals, names), so the
// common case must not walk the whole catalogue.
const std::unordered_map<std::string, const SettingDef*>& ExactEntries() {
  // Filled once from the catalogue on first use. emplace leaves an existing key untouched, which
  // is what makes the first of equal entries win.
  static const auto kIndex = [] {
    std::unordered_map<std::string, const SettingDef*> index;
    for (const SettingDef* d : SettingsCatalogue()) {
      std::string_view section = d->section, key = d->key;
      // The same test Matches applies: a star at either end makes a pattern. Entries with a
      // pattern in their section or key stay out of the index and are found only by the scan in
      // FindSetting.
      auto pattern = [](std::string_view s) {
        return !s.empty() && (s.front() == '*' || s.back() == '*');
      };
      if (!pattern(section) && !pattern(key)) index.emplace(ExactKey(d->app, section, key), d);
    }
    return index;
  }();
  return kIndex;
}

}  // namespace

const SettingDef* FindSetting(const SettingsStore& store, const std::string& app,
                              const std::string& section, const std::string& key) {
  // Entries of the data folder are indexed under kDataFolderApp, so a read whose app is the
  // store's data folder name is looked up under kDataFolderApp. A read naming kDataFolderApp
  // itself, when that is not the data folder, skips the index and goes straight to the scan.
  const bool in_data_folder = store.data_folder() == app;
  if (in_data_folder || app != kDataFolderApp) {
    const auto& exact = ExactEntries();
    auto hit = exact.find(ExactKey(in_data_folder ? kDataFolderApp : app, section, key));
    if (hit != exact.end()) return hit->second;
  }
  // The scan runs on an index miss and covers the family entries; it makes a single pass over the
  // catalogue.
  const SettingDef* family = nullptr;
  for (const SettingDef* d : SettingsCatalogue()) {
    const bool data_folder = std::string_view(d->app) == kDataFolderApp;
    // An entry of the data folder needs the read's app to equal the current data folder name; any
    // other entry needs the same app text.
    if ((data_folder ? store.data_folder() != app : app != d->app) ||
        !Matches(d->section, section) || !Matches(d->key, key)) {
      continue;
    }
    // An entry of its own wins over a family's.
    if (d->key == key && d->section == section) return d;
    // Only the first family match in catalogue order is kept. Later ones are ignored unless an
    // entry of its own turns up, which returns at once.
    if (!family) family = d;
  }
  // nullptr when no entry matches, for example for an application the catalogue does not name.
  return family;
}

// Passes FindSetting as the store's lookup, together with the caller's callback; what the store
// does with either is up to SettingsStore.
void ReportUncataloguedReads(SettingsStore& store,
                             std::function<void(const std::string&)> report) {
  store.SetCatalogue(FindSetting, std::move(report));
}

}  // namespace swiss
