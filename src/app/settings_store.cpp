/*
 * Keeps settings in a map sorted by (application, section, key) and mirrors that map to an
 * INI-style file. The constructor loads the file once. Every Save, Delete or RemoveApplication
 * updates the map and then rewrites the whole file from it. Names are written with backslash
 * escapes for their delimiters, and values with escapes for backslash and line ends; Load undoes
 * both.
 */
#include "app/settings_store.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/atomic_file.h"
#include "app/text.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

// Section headers are "[application|section]"; values escape backslash and line ends so any
// text round-trips.
std::string Escape(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\\') r += "\\\\";
    else if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else r += c;
  }
  return r;
}

// Each backslash escape yields one character: "\n" and "\r" become line ends, any other escaped
// character stands for itself, and a lone backslash at the end is kept.
std::string Unescape(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char n = s[++i];
      r += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      r += s[i];
    }
  }
  return r;
}

// Puts a backslash before \, |, ] and = so that a name can hold the header and key delimiters; for
// example, "a=b" becomes "a\=b".
std::string EscapeName(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\\' || c == '|' || c == ']' || c == '=') {
      r += '\\';
    }
    r += c;
  }
  return r;
}

// Splits at the first unescaped `sep`, unescaping both halves.
bool SplitEscaped(const std::string& s, char sep, std::string& a, std::string& b) {
  std::string cur;
  for (size_t i = 0; i < s.size(); ++i) {
    // Only the part before `sep` is unescaped here; `b` is the raw rest, which the callers
    // unescape. For "k\=1=v" split at '=', a is "k=1" and b is "v".
    if (s[i] == '\\' && i + 1 < s.size()) {
      cur += s[++i];
    } else if (s[i] == sep) {
      a = cur;
      b = s.substr(i + 1);
      return true;
    } else {
      cur += s[i];
    }
  }
  return false;
}

std::string UnescapeName(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    // Drops each escaping backslash and keeps the character after it.
    if (s[i] == '\\' && i + 1 < s.size()) ++i;
    r += s[i];
  }
  return r;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) { Load(); }

// An empty path makes Load and Flush return at once.
SettingsStore SettingsStore::InMemory() { return SettingsStore(std::string()); }

std::string SettingsStore::DefaultPath() {
  // An environment variable that is set but empty counts as unset; with no HOME, the current
  // folder is used.
  if (const char* p = std::getenv("SWISSTEAMS_CONFIG"); p && *p) return p;
  fs::path base;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
    base = x;
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    base = fs::path(h) / ".config";
  } else {
    base = fs::current_path();
  }
  return (base / "swissteams" / "settings.ini").string();
}

void SettingsStore::Load() {
  if (path_.empty()) return;
  std::ifstream in(path_, std::ios::binary);
  // A missing or unreadable file leaves the store empty.
  if (!in) return;
  std::string line, app, section;
  while (std::getline(in, line)) {
    // Strips the CR of a file with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    // A header that does not split at '|' leaves the previous application and section in force
    // (both are empty at the start); a repeated key keeps its last value.
    if (line.front() == '[' && line.back() == ']') {
      std::string inner = line.substr(1, line.size() - 2);
      std::string a, s;
      if (SplitEscaped(inner, '|', a, s)) {
        app = a;
        section = UnescapeName(s);
      }
      continue;
    }
    std::string k, v;
    if (SplitEscaped(line, '=', k, v)) values_[{app, section, k}] = Unescape(v);
  }
}

void SettingsStore::Flush() const {
  if (path_.empty()) return;
  fs::path p(path_);
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  std::ostringstream out;
  const std::string* last_app = nullptr;
  const std::string* last_section = nullptr;
  for (const auto& [key, value] : values_) {
    const auto& [app, section, name] = key;
    // The map's order keeps each section's keys together, so one header is written per section;
    // the pointers refer to keys held in the map.
    if (!last_app || *last_app != app || *last_section != section) {
      out << '[' << EscapeName(app) << '|' << EscapeName(section) << "]\n";
      last_app = &app;
      last_section = &section;
    }
    out << EscapeName(name) << '=' << Escape(value) << '\n';
  }
  WriteFileAtomically(path_, out.str());
}

std::string SettingsStore::Get(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& default_value) const {
  auto it = values_.find({app, section, key});
  // A stored empty value is returned as empty, not replaced by the default.
  return it == values_.end() ? default_value : it->second;
}

int SettingsStore::GetInt(const std::string& app, const std::string& section,
                          const std::string& key, int default_value) const {
  std::string v = Trim(Get(app, section, key));
  // Text that IsNumeric rejects gives the default; accepted text is parsed by strtol in base 10
  // and narrowed to int.
  if (!IsNumeric(v)) return default_value;
  return static_cast<int>(std::strtol(v.c_str(), nullptr, 10));
}

bool SettingsStore::GetBool(const std::string& app, const std::string& section,
                            const std::string& key, bool default_value) const {
  // Case and surrounding blanks are ignored, so " Yes" reads as true; unrecognised text gives the
  // default.
  std::string v = ToLower(Trim(Get(app, section, key)));
  if (v.empty()) return default_value;
  if (v == "true" || v == "-1" || v == "1" || v == "yes") return true;
  if (v == "false" || v == "0" || v == "no") return false;
  return default_value;
}

void SettingsStore::Save(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& value) {
  values_[{app, section, key}] = value;
  Flush();
}

void SettingsStore::SaveInt(const std::string& app, const std::string& section,
                            const std::string& key, int value) {
  Save(app, section, key, std::to_string(value));
}

void SettingsStore::SaveBool(const std::string& app, const std::string& section,
                             const std::string& key, bool value) {
  Save(app, section, key, value ? "True" : "False");
}

void SettingsStore::Delete(const std::string& app, const std::string& section,
                           const std::string& key) {
  if (key.empty()) {
    for (auto it = values_.begin(); it != values_.end();) {
      if (std::get<0>(it->first) == app && std::get<1>(it->first) == section) {
        it = values_.erase(it);
      } else {
        ++it;
      }
    }
  } else {
    values_.erase({app, section, key});
  }
  Flush();
}

bool SettingsStore::Has(const std::string& app, const std::string& section,
                        const std::string& key) const {
  return values_.count({app, section, key}) > 0;
}

void SettingsStore::RemoveApplication(const std::string& app) {
  std::erase_if(values_, [&](const auto& kv) { return std::get<0>(kv.first) == app; });
  Flush();
}

std::string SettingsStore::AppOf(const SettingDef& def) const {
  return std::string(def.app) == kDataFolderApp ? data_folder_ : std::string(def.app);
}

std::string SettingsStore::DefaultOf(const SettingDef& def) const {
  std::string value = def.default_value;
  const std::string token = kDataFolderApp;
  // The search resumes after the inserted path, so a folder that itself holds the token is not
  // replaced again; "%DataFolder%/reports" with the folder "/data" gives "/data/reports".
  for (size_t at = value.find(token); at != std::string::npos;
       at = value.find(token, at + data_folder_.size())) {
    value.replace(at, token.size(), data_folder_);
  }
  return value;
}

std::string SettingsStore::Get(const SettingDef& def) const {
  return Get(AppOf(def), def.section, def.key, DefaultOf(def));
}

int SettingsStore::GetInt(const SettingDef& def) const {
  // The default is parsed by strtol, so a non-numeric default gives 0.
  return GetInt(AppOf(def), def.section, def.key,
                static_cast<int>(std::strtol(DefaultOf(def).c_str(), nullptr, 10)));
}

bool SettingsStore::GetBool(const SettingDef& def) const {
  const std::string d = ToLower(DefaultOf(def));
  // Only "true", "1" or "-1", in any case, make the default true; "yes" does not.
  return GetBool(AppOf(def), def.section, def.key, d == "true" || d == "1" || d == "-1");
}

void SettingsStore::Save(const SettingDef& def, const std::string& value) {
  Save(AppOf(def), def.section, def.key, value);
}

bool SettingsStore::Has(const SettingDef& def) const {
  return Has(AppOf(def), def.section, def.key);
}

std::vector<std::tuple<std::string, std::string, std::string, std::string>> SettingsStore::All()
    const {
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> all;
  for (const auto& [key, value] : values_) {
    all.emplace_back(std::get<0>(key), std::get<1>(key), std::get<2>(key), value);
  }
  return all;
}

}  // namespace swiss
