#include "admin/settings_catalogue.h"

namespace swiss {

const std::vector<const SettingDef*>& SettingsCatalogue() {
  using namespace setting;
  // Grouped by application and section, as "settings list" prints them.
  static const std::vector<const SettingDef*> kAll = {
      // The data folder's own settings.
      &kEventsFile, &kBoardsFile, &kContractsFile, &kNamesFile, &kMembersFile, &kClubName,
      &kClubNumber, &kContactName, &kContactPhone, &kContactEmail, &kClubEventName,
      &kClubDirector, &kClubScorer, &kClubSectionName, &kBridgeWebsClub, &kBridgeWebsCode,
      &kMpClubName, &kMpClubNumber,
      // Settings shared with the sibling programs.
      &kUseMapi, &kPcBrowser, &kClubEmailAddress, &kAdminInitFolder, &kBridgeUnit, &kCountry,
      &kWebSite, &kClubFactor, &kNationalBody, &kMembersInitDirD, &kConvertPC, &kAZOrder,
      &kHtmTable, &kHtmRow, &kHtmCol, &kHtmBackground, &kMoveCardColour, &kHtmRanksFont,
      &kHtmNormalFont, &kHtmRanksFontSize, &kHtmNormalFontSize, &kPropsRank, &kPropsStrat,
      &kPropsInitDirX, &kNoTrailZeros, &kAutoBoard, &kOmitVulCheck, &kUsStyle,
      // This program's settings.
      &kAdminInitDirE, &kUpdateFolder, &kMembersArea, &kWhatsNewPage, &kDownloadPage,
      &kDanish, &kInSection, &kZigZag, &kBridgeWebsUrl, &kBridgeWebsEmail, &kClubMpNumTables,
      &kClubMpEventType, &kClubMpWinAward, &kP2PCharged, &kMpScaleCode, &kMpScaleIndex,
      &kScoringMethod, &kVpScale, &kMatchResultsMode, &kOptAmerican, &kOptAust, &kOptAustMulti,
      &kHighBoard, &kBoardSet, &kShortSet, &kT1LowBoard, &kT3LowBoard, &kFlexLeft, &kFlexTop,
      &kFormLeft, &kFormTop, &kDealType, &kDealInitDir, &kBackupDate, &kStratified,
      &kCertificatePrefix, &kOfficeAddressWbu, &kOfficeAddressHra, &kBigScreen, &kNboInput,
      &kRound1Lineup, &kNamesInitDir, &kAssignsPerPage, &kCheckPerPage, &kBMLetters,
      &kMemberNumbers, &kBM2BMPro, &kDtdHost, &kXmlFolder,
  };
  return kAll;
}

}  // namespace swiss
