/*
 * Loads typed assets from files below a root directory and queues work for later frames. A load
 * tries the cache, then finds the loader for the type, turns the path into a file by trying that
 * loader's extensions, and caches what the loader returns. Queued work waits until ProcessPending
 * runs in a later frame, and its operation completes after the work has run. Both share the one
 * ResState.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/File.h"
#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct Loader {
  std::vector<std::string> extensions;
  Resources::AnyLoader load;
};

struct Pending {
  AsyncOperation op;
  std::function<void()> work;
  int64_t dueFrame;
};

struct ResState {
  std::string root = "assets";
  std::map<std::type_index, Loader> loaders;
  // The type is part of the key, so one path can be held both as a TextAsset and as a JsonAsset.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  std::vector<Pending> pending;
  std::vector<std::pair<std::type_index, std::string>> loading;  // loads under way, innermost last
  bool builtins = false;
};
ResState& R() {
  static ResState r;
  return r;
}

void RegisterBuiltins() {
  ResState& r = R();
  if (r.builtins) return;
  r.builtins = true;
  Resources::RegisterLoader<TextAsset>(
      {".txt", ".csv", ".json", ".bytes", ".tmj", ".tsj", ".xml"},
      [](const std::string& file, const std::string& path) -> std::shared_ptr<TextAsset> {
        auto text = File::ReadAllText(file);
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::move(*text), path});
      });
  Resources::RegisterLoader<JsonAsset>(
      {".json"}, [](const std::string& file, const std::string&) -> std::shared_ptr<JsonAsset> {
        auto text = File::ReadAllText(file);
        if (!text) return nullptr;
        try {
          return std::make_shared<JsonAsset>(JsonAsset{Json::parse(*text), file});
        } catch (const std::exception& e) {
          Log::Error(Str(file, ": not valid JSON: ", e.what()));
          return nullptr;
        }
      });
  Resources::RegisterLoader<Prefab>(
      {".json"}, [](const std::string& file, const std::string&) -> std::shared_ptr<Prefab> {
        auto text = File::ReadAllText(file);
        if (!text) return nullptr;
        return Prefab::FromText(*text, file);
      });
}

// Compares whole path components, so "ui/../x" is refused while "ui/a..b" passes.
bool SafeRelative(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
  std::filesystem::path p(path);
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

void Resources::SetRoot(const std::string& dir) {
  R().root = dir;
  // Cache keys don't contain the root, so old entries would hide files of the new directory.
  R().cache.clear();
}
const std::string& Resources::Root() {
  return R().root;
}

void Resources::RegisterAny(std::type_index type, std::vector<std::string> extensions, AnyLoader loader) {
  R().loaders[type] = Loader{std::move(extensions), std::move(loader)};
}

// The order of extensions decides: with ".txt" before ".csv", "data" gives data.txt when both
// files exist. Returns an empty string if nothing fits.
std::string Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
  if (!SafeRelative(path)) return "";
  for (auto& ext : extensions) {
    std::string file = R().root + "/" + path + ext;
    std::error_code ec;
    // With the error code overload a file system error counts as "no such file" instead of
    // throwing.
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return "";
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, const std::string& path) {
  RegisterBuiltins();
  ResState& r = R();
  auto key = std::make_pair(type, path);
  if (auto it = r.cache.find(key); it != r.cache.end()) return it->second;
  auto lit = r.loaders.find(type);
  if (lit == r.loaders.end()) {
    Log::Error(Str("No loader for the type asked of resource '", path, "'"));
    return nullptr;
  }
  std::string file = Resolve(path, lit->second.extensions);
  // A missing file gives null without a log entry, unlike a missing loader.
  if (file.empty()) return nullptr;
  // An asset that needs itself while loading (a template copying itself) would never end.
  if (std::find(r.loading.begin(), r.loading.end(), key) != r.loading.end()) {
    Log::Error(Str(file, ": refers to itself while loading"));
    return nullptr;
  }
  // Pushed before the loader runs, because a loader can come back here: a prefab loads the
  // templates it names.
  r.loading.push_back(key);
  std::shared_ptr<void> asset;
  try {
    asset = lit->second.load(file, path);
  } catch (const std::exception& e) {
    Log::Error(Str(file, ": ", e.what()));
  }
  r.loading.pop_back();
  // A failed load isn't cached, so the next request tries the file again.
  if (asset) r.cache[key] = asset;
  return asset;
}

void Resources::QueueAsync(const AsyncOperation& op, std::function<void()> work) {
  // Work queued in frame 10 is due in frame 11 at the earliest.
  R().pending.push_back({op, std::move(work), Time::frameCount() + 1});
}

void Resources::ProcessPending() {
  auto& pending = R().pending;
  if (pending.empty()) return;
  int64_t frame = Time::frameCount();
  std::vector<Pending> due, later;
  for (auto& p : pending) (p.dueFrame <= frame ? due : later).push_back(std::move(p));
  // The list is replaced before any work runs, so work that calls QueueAsync doesn't disturb the
  // loop below.
  pending = std::move(later);
  for (auto& p : due) {
    p.work();
    p.op.state()->Complete();
  }
}

void Resources::UnloadAll() {
  R().cache.clear();
  R().pending.clear();
}

}  // namespace engine
