#pragma once
// The key-value preference store: one JSON file under the persistent data path.
// A key holds one kind of value; reading it as another kind gives the default.
// Changes are written (atomically) at the end of the frame they happen in, on
// pause and quit, and on Save().
//
// A file that reads whole but is not JSON is moved aside and the store starts empty; a
// bad entry alone is skipped. A file that can't be read (an I/O error) stays untouched:
// the session runs on defaults and saves are held back until a later read succeeds.
// Floats must be finite; SetFloat refuses NaN and infinity.
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  // The file lives at <persistent data path>/prefs.json. Called by the application at
  // start; tests may point it elsewhere. Drops what is in memory and reloads.
  static void SetFilePath(const std::string& path);
  static std::string FilePath();
  // Writes pending changes now if there are any (the frame loop calls it).
  static void FlushIfDirty();
};

}  // namespace engine
