// The settings store: (application, section, key) -> text, with a default on every read.
// Backed by an INI file; every save rewrites the file atomically.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace swiss {

// One entry of the settings catalogue: where a setting lives, its default and what it is for.
// The application kDataFolderApp stands for the data folder's path (each data folder keeps its
// own file paths and club details); "%DataFolder%" in a default is replaced by that path.
struct SettingDef {
  const char* app;
  const char* section;
  const char* key;
  const char* default_value;
  const char* meaning;
};
inline constexpr const char* kDataFolderApp = "%DataFolder%";

class SettingsStore {
 public:
  // Loads `path` when it exists; saves go to the same file (folders created as needed).
  explicit SettingsStore(std::string path);
  // A store that is never written to disk (tests that do not care about the file).
  static SettingsStore InMemory();

  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& default_value = {}) const;
  int GetInt(const std::string& app, const std::string& section, const std::string& key,
             int default_value) const;
  bool GetBool(const std::string& app, const std::string& section, const std::string& key,
               bool default_value) const;
  void Save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value);
  void SaveInt(const std::string& app, const std::string& section, const std::string& key,
               int value);
  void SaveBool(const std::string& app, const std::string& section, const std::string& key,
                bool value);
  // Deletes one key, or a whole section when key is empty.
  void Delete(const std::string& app, const std::string& section, const std::string& key = {});
  bool Has(const std::string& app, const std::string& section, const std::string& key) const;
  // Removes every section and key of an application name.
  void RemoveApplication(const std::string& app);

  // Reads and writes through a catalogue entry: the default is the entry's.
  std::string Get(const SettingDef& def) const;
  int GetInt(const SettingDef& def) const;
  bool GetBool(const SettingDef& def) const;
  void Save(const SettingDef& def, const std::string& value);
  bool Has(const SettingDef& def) const;
  // The application name and default of an entry with the data folder filled in.
  std::string AppOf(const SettingDef& def) const;
  std::string DefaultOf(const SettingDef& def) const;
  // The data folder that kDataFolderApp and "%DataFolder%" stand for (set at start-up).
  void SetDataFolder(std::string folder) { data_folder_ = std::move(folder); }
  const std::string& data_folder() const { return data_folder_; }
  // Every stored (application, section, key, value), sorted.
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> All() const;

  const std::string& path() const { return path_; }

  // Where the settings file lives: $SWISSTEAMS_CONFIG, else $XDG_CONFIG_HOME/swissteams/
  // settings.ini, else ~/.config/swissteams/settings.ini.
  static std::string DefaultPath();

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  void Load();
  void Flush() const;

  std::string path_;
  std::string data_folder_;
  std::map<Key, std::string> values_;
};

}  // namespace swiss
