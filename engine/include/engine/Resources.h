#pragma once
// Assets by resource path under the assets folder ("Config/ScoreConfig" is the file
// Config/ScoreConfig.json). A missing path gives null and never throws; the caller
// logs what it needs to. Loaded assets are shared and cached per type and path.
// JSON files load as JsonAsset (engine/JsonAsset.h, which brings the parser with it).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

struct TextAsset {
  std::string text;  // the file's bytes
  std::string path;  // resource path
};

template <typename T>
struct ResourceRequest {
  AsyncOperation operation;
  std::shared_ptr<std::shared_ptr<T>> result = std::make_shared<std::shared_ptr<T>>();
  bool isDone() const { return operation.isDone(); }
  std::shared_ptr<T> asset() const { return *result; }
};

class Resources {
 public:
  using AnyLoader = std::function<std::shared_ptr<void>(const std::string& file, const std::string& path)>;

  static void SetRoot(const std::string& dir);
  static const std::string& Root();

  template <typename T>
  static void RegisterLoader(
      std::vector<std::string> extensions,
      std::function<std::shared_ptr<T>(const std::string& file, const std::string& path)> loader) {
    RegisterAny(typeid(T), std::move(extensions),
                [loader](const std::string& f, const std::string& p) -> std::shared_ptr<void> {
                  return loader(f, p);
                });
  }

  template <typename T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
  }

  // Completes on a later frame, as a stepwise load would.
  template <typename T>
  static ResourceRequest<T> LoadAsync(const std::string& path) {
    ResourceRequest<T> r;
    auto result = r.result;
    QueueAsync(r.operation, [result, path] { *result = Load<T>(path); });
    return r;
  }

  // The file for a resource path with one of the extensions, or "" when there is none.
  // Paths that are absolute or climb out of the assets folder resolve to nothing.
  static std::string Resolve(const std::string& path, const std::vector<std::string>& extensions);
  static void UnloadAll();
  static void ProcessPending();

 private:
  static void RegisterAny(std::type_index type, std::vector<std::string> extensions, AnyLoader loader);
  static std::shared_ptr<void> LoadAny(std::type_index type, const std::string& path);
  static void QueueAsync(const AsyncOperation& op, std::function<void()> work);
};

}  // namespace engine
