// The settings store: (application, section, key) -> text, with a default on every read.
// Backed by an INI file; every save rewrites the file atomically.
#pragma once

#include <map>
#include <string>
#include <tuple>

namespace swiss {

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

  const std::string& path() const { return path_; }

  // Where the settings file lives: $SWISSTEAMS_CONFIG, else $XDG_CONFIG_HOME/swissteams/
  // settings.ini, else ~/.config/swissteams/settings.ini.
  static std::string DefaultPath();

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  void Load();
  void Flush() const;

  std::string path_;
  std::map<Key, std::string> values_;
};

}  // namespace swiss
