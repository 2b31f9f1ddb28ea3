// The scorer options screen ("Set BCS Options") without Qt: one control per option of the scorer
// database's Settings row, stored under "ST" / "Settings" with the key of the option; club
// defaults, the national defaults, and OK / Cancel with their checks.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

struct ScorerOption {
  enum class Kind { kCheck, kNumber, kList, kText };
  std::string key;
  std::string caption;
  Kind kind = Kind::kCheck;
  std::vector<std::string> items;  // kList: the entries, the value is the index
  std::string value;               // "1" / "0" for a tick, the number, the index or the text
  std::string default_value;
};

class ScorerSettingsScreen {
 public:
  static constexpr const char* kForm = "frmBMSettings";
  explicit ScorerSettingsScreen(Workspace& ws) : ws_(ws) {}

  void Form_Load();

  std::string caption;                // scorer type + " Options"
  bool cmdResetBM_visible = false;    // Bridgemate only
  std::string cmdNational_caption = "Set Swiss Pairs Defaults";
  std::vector<ScorerOption> options;
  bool closed = false;  // OK stored the options or Cancel left: back to the session screen

  ScorerOption* Option(const std::string& key);
  void SetValue(const std::string& key, const std::string& value);

  void cmdStoreClub_Click();
  void cmdRestoreClub_Click();
  void cmdNational_Click();
  void cmdResetBM_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  void Load(const char* section);
  void Store(const char* section);

  Workspace& ws_;
};

}  // namespace swiss
