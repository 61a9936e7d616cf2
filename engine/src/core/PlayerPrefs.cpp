#include "engine/PlayerPrefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/File.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

constexpr int kReadAttempts = 3;

struct Store {
  std::string path;
  Values values;
  bool loaded = false;
  bool dirty = false;
  // The file is there but could not be read: it may hold all the player had, so nothing
  // is written over it until a read succeeds. The session runs on defaults meanwhile.
  bool held = false;
  bool heldSaveLogged = false;
};
Store& S() {
  static Store s;
  return s;
}

// One entry; nothing for an entry of the wrong shape or a value its kind can't hold.
std::optional<Value> ReadEntry(const nlohmann::json& v) {
  if (!v.is_object() || v.size() != 1) return std::nullopt;
  if (auto it = v.find("int"); it != v.end()) {
    if (!it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(INT_MAX)
                                 : (it->get<int64_t>() < INT_MIN || it->get<int64_t>() > INT_MAX))
      return std::nullopt;
    return Value(it->get<int>());
  }
  if (auto it = v.find("float"); it != v.end()) {
    if (!it->is_number()) return std::nullopt;  // null is what a non-finite float once became
    double d = it->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
    return Value(static_cast<float>(d));
  }
  if (auto it = v.find("string"); it != v.end()) {
    if (!it->is_string()) return std::nullopt;
    return Value(it->get<std::string>());
  }
  return std::nullopt;
}

// Parses the whole file; throws when it is not a JSON object at all. A bad entry is
// skipped and logged, so one damaged value never costs the others.
Values Parse(const std::string& path, const std::string& text) {
  auto j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::runtime_error("not a JSON object");
  Values values;
  for (auto& [key, v] : j.items()) {
    if (std::optional<Value> value = ReadEntry(v))
      values[key] = std::move(*value);
    else
      Log::Error(Str("Preferences file ", path, ": skipped the bad entry for key \"", key, "\""));
  }
  return values;
}

// Reads the file into `into`. False when the file is there but could not be read (or,
// damaged, could not be moved aside).
bool ReadFile(Store& s, int attempts, bool logFailure, Values& into) {
  File::ReadResult r = File::Read(s.path, attempts);
  if (r.status == File::ReadStatus::Missing) return true;
  if (r.status == File::ReadStatus::Failed) {
    if (logFailure)
      Log::Error(Str("Preferences file ", s.path, " could not be read (", r.error,
                     "); it is kept as it is and not written this session unless it reads later"));
    return false;
  }
  try {
    into = Parse(s.path, r.text);
  } catch (const std::exception& e) {
    // Read whole but damaged: keep it for inspection and start from defaults.
    std::optional<std::string> aside = File::MoveAsideCorrupt(s.path);
    Log::Error(Str("Preferences file ", s.path, " does not decode (", e.what(), "); ",
                   aside ? "kept as " + *aside : std::string("could not be moved aside"),
                   ", starting from defaults"));
    // One that could not be moved aside would be saved over: hold it like an unreadable one.
    return aside.has_value();
  }
  return true;
}

void Load() {
  Store& s = S();
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  if (s.path.empty()) return;
  s.held = !ReadFile(s, kReadAttempts, true, s.values);
}

// Called before writing while the file is held: one more read. When it succeeds, what
// the file holds wins over this session's values (those were built on defaults, so a
// count read as 0 and raised would otherwise replace the real one); keys the file lacks
// keep their session value.
bool Release(Store& s) {
  Values stored;
  if (!ReadFile(s, 1, false, stored)) return false;
  for (auto& [key, v] : s.values) stored.emplace(key, std::move(v));
  s.values = std::move(stored);
  s.held = false;
  s.heldSaveLogged = false;
  Log::Info(Str("Preferences file ", s.path, " read at last; saving again"));
  return true;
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
int PlayerPrefs::GetInt(const std::string& key, int def) {
  return Get<int>(key, def);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
  Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
  return Get<float>(key, def);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  // JSON has no NaN or infinity: such a value would be written as null and lost.
  if (!std::isfinite(value)) {
    Log::Error(Str("PlayerPrefs: refused a non-finite value for key \"", key, "\"; it keeps its old value"));
    return;
  }
  Set(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  return Get<std::string>(key, def);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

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
  if (s.held && !Release(s)) {
    if (!s.heldSaveLogged) {
      Log::Warning(Str("Preferences not saved: ", s.path, " could not be read and is left untouched"));
      s.heldSaveLogged = true;
    }
    // Tried again at the next change, pause or quit rather than every frame.
    s.dirty = false;
    return;
  }
  nlohmann::json j = nlohmann::json::object();
  for (auto& [key, v] : s.values) {
    if (auto* i = std::get_if<int>(&v))
      j[key] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&v))
      j[key] = {{"float", *f}};
    else
      j[key] = {{"string", std::get<std::string>(v)}};
  }
  if (File::WriteAllTextAtomic(s.path, j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)))
    s.dirty = false;
}

void PlayerPrefs::FlushIfDirty() {
  if (S().dirty) Save();
}

void PlayerPrefs::SetFilePath(const std::string& path) {
  Store& s = S();
  s.path = path;
  s.loaded = false;
  s.dirty = false;
  s.held = false;
  s.heldSaveLogged = false;
  s.values.clear();
}

std::string PlayerPrefs::FilePath() {
  return S().path;
}

}  // namespace engine
