/*
 * Finds, reads and parses a country's club list, then runs completion and the final choice in the
 * club picker. Form_Load builds the path, downloads the file when it is absent and a URL is known,
 * converts it from Windows-1252 to UTF-8 and fills clubs_, which starts empty, so the other
 * methods find nothing until it has succeeded. txtClub_KeyDown sets a flag that the next
 * txtClub_Change consumes. FindPrefix serves both completion and cmdOK_Click, so OK accepts any
 * text that begins a club name and takes the first such club in file order.
 */
#include "setup/club_screen.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/text.h"
#include "net/web_links.h"

namespace swiss {

// Any country other than these three gets a null file name and so an empty path.
std::string ClubListPath(const Workspace& ws, const std::string& country) {
  const char* file = country == "England"    ? "ClubsHRA.csv"
                     : country == "Scotland" ? "ClubsSBU.csv"
                     : country == "Wales"    ? "ClubsWBU.csv"
                                             : nullptr;
  if (!file) return {};
  std::string folder = ws.startup.SharedDataFolder;
  // An unset shared folder falls back to the ordinary data folder.
  if (folder.empty()) folder = ws.startup.DataFolder;
  return (std::filesystem::path(folder) / file).string();
}

std::vector<ClubEntry> ParseClubList(const std::string& text, const std::string& country) {
  const bool scotland = country == "Scotland";
  std::vector<ClubEntry> clubs;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Drops the carriage return that CRLF files leave at the end of each line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty()) continue;
    std::vector<std::string> f;
    size_t start = 0;
    // Splits at no more than three commas, so the last field keeps any commas after them:
    // "a,b,c,d,e" gives "a", "b", "c" and "d,e".
    while (f.size() < 3) {
      size_t comma = line.find(',', start);
      if (comma == std::string::npos) break;
      f.push_back(line.substr(start, comma - start));
      start = comma + 1;
    }
    f.push_back(line.substr(start));
    // Pads short lines with empty fields so f[1..3] can always be indexed: "x,y" gives "x", "y",
    // "", "".
    f.resize(4);
    clubs.push_back(scotland ? ClubEntry{Trim(f[2]), Trim(f[1])}
                             : ClubEntry{Trim(f[1]), Trim(f[3])});
  }
  return clubs;
}

bool ClubScreen::Form_Load(const std::string& country) {
  const std::string path = ClubListPath(ws_, country);
  std::error_code ec;
  const std::string url = ClubListUrl(ws_, country);
  // The error_code overloads keep a filesystem failure from throwing; a failed download is then
  // caught by the open test below.
  if (!path.empty() && !url.empty() && !std::filesystem::exists(path, ec)) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    DownloadList(ws_, url, path);
  }
  std::ifstream in(path, std::ios::binary);
  if (path.empty() || !in) {
    ws_.ui.Message("The club list for " + country + " (" + path +
                   ") is not on this computer, so the club cannot be looked up.");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The whole file is read in binary and converted once before parsing.
  clubs_ = ParseClubList(Cp1252ToUtf8(text.str()), country);
  return true;
}

int ClubScreen::FindPrefix(const std::string& text) const {
  const std::string lower = ToLower(text);
  // Linear, case-insensitive scan in list order; the first match wins and -1 means no club begins
  // with the text.
  for (size_t i = 0; i < clubs_.size(); ++i) {
    if (StartsWith(ToLower(clubs_[i].name), lower)) return static_cast<int>(i);
  }
  return -1;
}

void ClubScreen::txtClub_KeyDown(bool backspace_or_delete) {
  if (backspace_or_delete) suppress_ = true;
}

void ClubScreen::txtClub_Change(const std::string& typed) {
  txtClub = typed;
  // Every change puts the caret at the end with nothing selected, which is what stays when no
  // completion follows.
  SelStart = static_cast<int>(typed.size());
  SelLength = 0;
  if (suppress_) {
    // Clearing the flag here means only the one change after Backspace or Delete goes uncompleted.
    suppress_ = false;
    return;
  }
  if (typed.empty()) return;
  const int i = FindPrefix(typed);
  if (i < 0) return;
  const std::string& name = clubs_[static_cast<size_t>(i)].name;
  // Keeps the typed letters and appends the rest of the name: typed "bri" with club "Bristol BC"
  // gives "bristol BC" with SelStart 3 and SelLength 7.
  txtClub = typed + name.substr(typed.size());
  SelLength = static_cast<int>(name.size() - typed.size());
}

int ClubScreen::cmdOK_Click() {
  // Searches again on the box's text, so a partial or differently cased entry picks the first club
  // it begins.
  const int i = FindPrefix(txtClub);
  if (i < 0) {
    ws_.ui.Message("Invalid Club Name");
    return 0;
  }
  chosen_name_ = clubs_[static_cast<size_t>(i)].name;
  chosen_number_ = clubs_[static_cast<size_t>(i)].number;
  return 1;
}

}  // namespace swiss
