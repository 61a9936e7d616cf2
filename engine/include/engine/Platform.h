#pragma once
// Facts about the device the game runs on.
#include <functional>
#include <string>

namespace engine {

// The engine's system-language enumeration; codes are stored in preferences.
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42
};
constexpr int kSystemLanguageCount = 43;
// Value name ("English"), or "" for a code outside 0..42.
const char* SystemLanguageName(SystemLanguage language);
// Parses a value name; false when it is none.
bool ParseSystemLanguage(const std::string& name, SystemLanguage& out);

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, LinuxEditor };

namespace Platform {
// The device's language, from the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
SystemLanguage DeviceLanguage();
// Overrides the device language (tests; --language).
void SetDeviceLanguageForTests(SystemLanguage language);
RuntimePlatform Current();
// Overrides the platform identity (tests drive the phone paths on the desktop).
void SetCurrentForTests(RuntimePlatform platform);
// Drops the override: Current() gives the real platform again.
void ClearCurrentForTests();
// A stable identifier for this installation (machine id, or one made once and kept).
std::string DeviceUniqueIdentifier();
std::string ApplicationIdentifier();
std::string Version();
std::string ProductName();
// Always reachable on the desktop; tests may change it.
bool IsNetworkReachable();
void SetNetworkReachableForTests(bool reachable);
}  // namespace Platform

// Seconds since the device booted, counting sleep (CLOCK_BOOTTIME).
namespace DeviceUptime {
double Seconds();
// Replaces the clock (tests drive time by hand); nullptr restores the real one.
void SetSourceForTests(std::function<double()> source);
}  // namespace DeviceUptime

}  // namespace engine
