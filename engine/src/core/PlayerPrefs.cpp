#include "engine/PlayerPrefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/File.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::string path;
  std::map<std::string, Value> values;
  bool loaded = false;
  bool dirty = false;
};
Store& S() {
  static Store s;
  return s;
}

void Load() {
  Store& s = S();
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  if (s.path.empty() || !File::Exists(s.path)) return;
  auto text = File::ReadAllText(s.path);
  try {
    if (!text) throw std::runtime_error("unreadable");
    auto j = nlohmann::json::parse(*text);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    for (auto& [key, v] : j.items()) {
      if (!v.is_object() || v.size() != 1) throw std::runtime_error("bad entry for key " + key);
      if (v.contains("int") && v["int"].is_number_integer()) s.values[key] = v["int"].get<int>();
      else if (v.contains("float") && v["float"].is_number()) s.values[key] = v["float"].get<float>();
      else if (v.contains("string") && v["string"].is_string()) s.values[key] = v["string"].get<std::string>();
      else throw std::runtime_error("bad entry for key " + key);
    }
  } catch (const std::exception& e) {
    // Keep the unreadable file for inspection and start from defaults.
    Log::Error(Str("Preferences file ", s.path, " could not be read (", e.what(), "); starting from defaults"));
    s.values.clear();
    File::MoveAsideCorrupt(s.path);
  }
}

void Set(const std::string& key, Value v) {
  Load();
  Store& s = S();
  auto it = s.values.find(key);
  if (it != s.values.end() && it->second == v) return;
  s.values[key] = std::move(v);
  s.dirty = true;
}

template <typename T>
T Get(const std::string& key, const T& def) {
  Load();
  auto it = S().values.find(key);
  if (it == S().values.end()) return def;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return def;
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) {
  Load();
  return S().values.count(key) > 0;
}
int PlayerPrefs::GetInt(const std::string& key, int def) { return Get<int>(key, def); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return Get<float>(key, def); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) { return Get<std::string>(key, def); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Load();
  if (S().values.erase(key)) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Load();
  if (!S().values.empty()) S().dirty = true;
  S().values.clear();
}

void PlayerPrefs::Save() {
  Load();
  Store& s = S();
  if (s.path.empty()) return;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [key, v] : s.values) {
    if (auto* i = std::get_if<int>(&v)) j[key] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&v)) j[key] = {{"float", *f}};
    else j[key] = {{"string", std::get<std::string>(v)}};
  }
  if (File::WriteAllTextAtomic(s.path, j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace))) s.dirty = false;
}

void PlayerPrefs::FlushIfDirty() {
  if (S().dirty) Save();
}

void PlayerPrefs::SetFilePath(const std::string& path) {
  Store& s = S();
  s.path = path;
  s.loaded = false;
  s.dirty = false;
  s.values.clear();
}

std::string PlayerPrefs::FilePath() { return S().path; }

}  // namespace engine
