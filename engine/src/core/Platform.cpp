/*
 * Answers questions about the device and the running application, such as language, platform,
 * identifier, network state and uptime. Language detection takes locale variables from the
 * environment, cuts each down to a language code and looks it up in one table; a second table
 * converts languages to and from their names. The setters ending in ForTests change file-level
 * state that the matching queries consult. The network flag is atomic and the uptime source has a
 * mutex, while the language and platform overrides are plain optionals, so set those before other
 * threads read them.
 */
#include "engine/Platform.h"

#include <time.h>

#include <array>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>

#include "engine/File.h"

namespace engine {
namespace {
// Indexed by the numeric value of SystemLanguage, so the order must follow the enum. Too many
// entries fail to compile, but too few leave null pointers at the end, which the string comparison
// in ParseSystemLanguage cannot take.
constexpr std::array<const char*, kSystemLanguageCount> kNames = {"Afrikaans",
                                                                  "Arabic",
                                                                  "Basque",
                                                                  "Belarusian",
                                                                  "Bulgarian",
                                                                  "Catalan",
                                                                  "Chinese",
                                                                  "Czech",
                                                                  "Danish",
                                                                  "Dutch",
                                                                  "English",
                                                                  "Estonian",
                                                                  "Faroese",
                                                                  "Finnish",
                                                                  "French",
                                                                  "German",
                                                                  "Greek",
                                                                  "Hebrew",
                                                                  "Hungarian",
                                                                  "Icelandic",
                                                                  "Indonesian",
                                                                  "Italian",
                                                                  "Japanese",
                                                                  "Korean",
                                                                  "Latvian",
                                                                  "Lithuanian",
                                                                  "Norwegian",
                                                                  "Polish",
                                                                  "Portuguese",
                                                                  "Romanian",
                                                                  "Russian",
                                                                  "SerboCroatian",
                                                                  "Slovak",
                                                                  "Slovenian",
                                                                  "Spanish",
                                                                  "Swedish",
                                                                  "Thai",
                                                                  "Turkish",
                                                                  "Ukrainian",
                                                                  "Vietnamese",
                                                                  "ChineseSimplified",
                                                                  "ChineseTraditional",
                                                                  "Unknown"};

// Pairs a lower-case language code with its enum value.
struct LocaleCode {
  const char* code;
  SystemLanguage language;
};
// Several codes may share a language, as nb, nn and no do. Chinese has no row because "zh" alone
// does not settle the script; FromLocale decides that from the rest of the locale.
constexpr LocaleCode kLocales[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}};

// While empty, DeviceLanguage reads the environment.
std::optional<SystemLanguage> gLanguageOverride;
std::atomic<bool> gReachable{true};
// Guards gUptimeSource, since a std::function cannot be replaced while another thread calls it.
std::mutex gUptimeMutex;
std::function<double()> gUptimeSource;

// Reduces a locale to its language: "pt_BR.UTF-8" becomes "pt" and gives Portuguese. A code with
// no table row gives Unknown, which lets DeviceLanguage go on to its next variable.
SystemLanguage FromLocale(const std::string& locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::Unknown;
  // The colon ends the first entry of a list, so "sv:de" is looked up as "sv". With no separator,
  // find_first_of returns npos and the whole string is kept.
  std::string lang = locale.substr(0, locale.find_first_of("_.@-:"));
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (auto& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lang == "zh") {
    // Searches the full locale, as the region or script was cut off from lang. "zh_TW.UTF-8" gives
    // Traditional, while "zh_CN" and a bare "zh" give Simplified.
    bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                       locale.find("Hant") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  for (auto& l : kLocales)
    if (lang == l.code) return l.language;
  return SystemLanguage::Unknown;
}
}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
  int i = static_cast<int>(language);
  // A value outside the enum's range gives an empty string instead of reading past the table.
  return i >= 0 && i < kSystemLanguageCount ? kNames[static_cast<size_t>(i)] : "";
}

// Matches the exact, case-sensitive name from the table. On failure it returns false and leaves
// out unchanged.
bool ParseSystemLanguage(const std::string& name, SystemLanguage& out) {
  for (int i = 0; i < kSystemLanguageCount; ++i)
    if (name == kNames[static_cast<size_t>(i)]) {
      out = static_cast<SystemLanguage>(i);
      return true;
    }
  return false;
}

namespace Platform {

SystemLanguage DeviceLanguage() {
  if (gLanguageOverride) return *gLanguageOverride;
  // The first variable that yields a known language wins. With LANGUAGE unset, LC_ALL=C and
  // LC_MESSAGES empty, LANG=de_DE.UTF-8 still gives German, because Unknown does not end the
  // search.
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    SystemLanguage l = FromLocale(v);
    if (l != SystemLanguage::Unknown) return l;
  }
  return SystemLanguage::Unknown;
}

void SetDeviceLanguageForTests(SystemLanguage language) {
  gLanguageOverride = language;
}

// Empty means Current reports its built-in platform; ClearCurrentForTests returns to that state.
static std::optional<RuntimePlatform> gPlatformOverride;

RuntimePlatform Current() {
  if (gPlatformOverride) return *gPlatformOverride;
  return RuntimePlatform::LinuxPlayer;
}

void SetCurrentForTests(RuntimePlatform platform) {
  gPlatformOverride = platform;
}

void ClearCurrentForTests() {
  gPlatformOverride.reset();
}

std::string DeviceUniqueIdentifier() {
  // The lambda runs once, on the first call, so later calls in this process get the same id even
  // if it was random.
  static std::string id = [] {
    if (auto m = File::ReadAllText("/etc/machine-id")) {
      std::string s;
      for (char c : *m)
        if (std::isxdigit(static_cast<unsigned char>(c))) s += c;
      // With fewer than 16 digits left, the text is not used as an id and the random path below
      // takes over.
      if (s.size() >= 16) return s;
    }
    std::random_device rd;
    std::ostringstream o;
    // Each value is written without leading zeros, so the length can vary, up to 32 digits with
    // 32-bit values. This id is not stored, so another run that gets here makes a new one.
    for (int i = 0; i < 4; ++i) o << std::hex << rd();
    return o.str();
  }();
  return id;
}

std::string ApplicationIdentifier() {
  return "com.tarnwick.rhythmrunner";
}
std::string Version() {
  return "1.0.0";
}
std::string ProductName() {
  return "Rhythm Runner";
}
bool IsNetworkReachable() {
  return gReachable.load();
}
// Changes the flag that IsNetworkReachable returns; no real network check is involved.
void SetNetworkReachableForTests(bool reachable) {
  gReachable = reachable;
}

}  // namespace Platform

namespace DeviceUptime {
double Seconds() {
  {
    std::lock_guard lock(gUptimeMutex);
    // The source runs with the mutex held, so it must not call Seconds or SetSourceForTests
    // itself: the mutex is not recursive.
    if (gUptimeSource) return gUptimeSource();
  }
  timespec ts{};
  // CLOCK_BOOTTIME also counts time spent suspended, and setting the wall clock does not move it.
  clock_gettime(CLOCK_BOOTTIME, &ts);
  // Joins whole seconds and nanoseconds: 12 s and 500000000 ns give 12.5.
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}
// Passing an empty function brings back the system clock, as Seconds tests the source before
// calling it.
void SetSourceForTests(std::function<double()> source) {
  std::lock_guard lock(gUptimeMutex);
  gUptimeSource = std::move(source);
}
}  // namespace DeviceUptime

}  // namespace engine
