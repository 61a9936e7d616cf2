// The real binary killed (SIGKILL) at seeded random moments while it claims the free chest
// and the daily bonus from the main page. After every kill the next start must read every
// file of the data folder, and the coins in the save may never exceed what the saved claims
// pay: a reward paid while its claim is not saved would be paid again on the next start.
// A claim saved while its coins are still flying is the one loss the game accepts (the
// chest spins for seconds before it pays); those kills are counted, not failed.
// RR_KILL_REPORT=1 prints the tally per phase.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Typed preferences as the game stores them: Base64 of a one-value stream.
constexpr const char* kTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
constexpr const char* kMinDate =
    "AAEAAAD/////"
    "AQAAAAAAAAAEAQAAAA9TeXN0ZW0uRGF0ZVRpbWUCAAAABXRpY2tzCGRhdGVEYXRhAAAJEAAAAAAAAAAAAAAAAAAAAAAL";

constexpr int kFirstStartCoins = 1500;
constexpr int kFirstDayBonus = 100;

// The free chest, then the new day's bonus, each left to pay out before the next step.
constexpr const char* kClaimScript =
    "await MainPage\nwait 1\ntap MainPage/Content/Chest\nexpect ChestPopup 2\nwait 9\n"
    "tap ChestPopup/Container/Right/Close\nwait 1\ntap MainPage/Content/DailyBonus\n"
    "expect DailyBonusPopup 3\nwait 2\ntap DailyBonusPopup/Content/Info/Claim\nwait 4\nback\nwait 1\nquit\n";
constexpr const char* kStartScript = "await MainPage\nwait 1\nquit\n";
// A start that runs this long has hung; it is killed and fails.
constexpr std::chrono::seconds kHung{120};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<unsigned char> FromBase64(const std::string& text) {
  static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<unsigned char> out;
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    const size_t at = kAlphabet.find(c);
    if (at == std::string::npos) continue;
    bits = (bits << 6) | static_cast<uint32_t>(at);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<unsigned char>((bits >> count) & 0xFF));
    }
  }
  return out;
}

// A one-value stream ends with the value's bytes and the end-of-stream record (0x0B).
uint64_t TrailingValue(const std::string& base64, size_t bytes) {
  const std::vector<unsigned char> raw = FromBase64(base64);
  if (raw.size() < bytes + 1) return 0;
  uint64_t value = 0;
  for (size_t i = 0; i < bytes; ++i)
    value |= static_cast<uint64_t>(raw[raw.size() - 1 - bytes + i]) << (8 * i);
  return value;
}

// What one killed run left in its data folder.
struct SavedState {
  bool prefsRead = false;
  int coins = kFirstStartCoins;   // no balance saved yet: the next start grants the first coins
  bool chestClaimed = false;      // the next wait is saved
  bool bonusClaimed = false;      // the day is saved as taken
  int bonusDay = 0;               // the calendar\'s next day, moved on when the bonus\'s coins have landed
  std::optional<int> chestCoins;  // what the reel drew, when it drew coins
  bool chestDrewBooster = false;
  bool boosterSaved = false;  // a chest booster is the only thing that writes the boosters' file here
};

SavedState ReadState(const fs::path& data) {
  SavedState s;
  const std::string text = Read(data / "prefs.json");
  if (text.empty()) return s;
  const nlohmann::json prefs = nlohmann::json::parse(text, nullptr, false);
  if (prefs.is_discarded()) return s;
  s.prefsRead = true;
  auto typed = [&prefs](const char* key) -> std::string {
    return prefs.contains(key) && prefs[key].contains("string") ? prefs[key]["string"].get<std::string>()
                                                                : "";
  };
  if (const std::string coins = typed("Coins"); !coins.empty())
    s.coins = static_cast<int32_t>(TrailingValue(coins, 4));
  constexpr uint64_t kTicks = (uint64_t{1} << 62) - 1;
  s.chestClaimed = (TrailingValue(typed("TimerEndTime"), 8) & kTicks) != 0;
  s.bonusClaimed = (TrailingValue(typed("LastTimeBonusReward"), 8) & kTicks) != 0;
  if (const std::string day = typed("LoginDays"); !day.empty())
    s.bonusDay = static_cast<int32_t>(TrailingValue(day, 4));
  // The reel's draw is known from its event, sent when the reward is granted.
  std::istringstream events(Read(data / "analytics.jsonl"));
  for (std::string line; std::getline(events, line);) {
    if (line.find("\"sdk\":\"primary\"") == std::string::npos ||
        line.find("\"event\":\"chest_reward_claimed\"") == std::string::npos)
      continue;
    const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (e.is_discarded() || !e.contains("params")) continue;
    const std::string reward = e["params"].value("reward", "");
    if (reward == "Coins") s.chestCoins = e["params"].value("count", 0);
    if (reward == "Booster") s.chestDrewBooster = true;
  }
  s.boosterSaved = fs::exists(data / "BoostersData.bin");
  return s;
}

// Where the run was when it died, as far as its save tells.
std::string Phase(const SavedState& s) {
  if (!s.prefsRead) return "before the first save";
  if (s.bonusClaimed) return "daily bonus claimed";
  if (s.chestCoins || s.chestDrewBooster) return "chest granting";
  if (s.chestClaimed) return "chest spinning";
  return "loading or main page, nothing claimed";
}

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Starts the game on the folder and SIGKILLs it after killAfter unless it ended first.
Outcome Start(const TempDir& dir, const std::string& script, std::chrono::microseconds killAfter,
              bool* killed = nullptr) {
  const std::string scriptPath = dir / "script.txt";
  std::ofstream(scriptPath) << script;
  const std::string outPath = dir / "out", errPath = dir / "err";
  const std::string data = dir / "data";
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execl(RR_GAME_BINARY, RR_GAME_BINARY, "--headless", "--data-dir", data.c_str(), "--ui-script",
            scriptPath.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  bool ended = false, didKill = false;
  {
    const auto deadline = std::chrono::steady_clock::now() + killAfter;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
      ended = ::waitpid(pid, &status, WNOHANG) == pid;
      if (!ended) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!ended) {
      ::kill(pid, SIGKILL);
      didKill = true;
    }
  }
  if (!ended) ::waitpid(pid, &status, 0);
  if (killed) *killed = didKill;
  Outcome r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = Read(outPath);
  r.err = Read(errPath);
  return r;
}

void Seed(const TempDir& dir) {
  fs::remove_all(dir / "data");
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data/prefs.json")
      << "{\"Tutorial\": {\"string\": \"" << kTrue << "\"}, \"LastTimeBonusReward\": {\"string\": \""
      << kMinDate << "\"}}\n";
}

// Anything the loaders say when a file does not read back, and what they move aside.
std::vector<std::string> DecodeFaults(const fs::path& data, const Outcome& run) {
  std::vector<std::string> faults;
  for (const char* mark : {"does not decode", "could not be read", "not valid", "not usable", "not JSON"}) {
    if (run.err.find(mark) != std::string::npos || run.out.find(mark) != std::string::npos)
      faults.push_back(std::string("log says \"") + mark + "\"");
  }
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    // A temporary left by a kill before its rename is harmless: the next write of that file
    // removes it.
    if (name.find(".corrupt") != std::string::npos) faults.push_back("left " + entry.path().string());
  }
  return faults;
}

TEST(KillDuringClaims, NoKillLosesAFileOrPaysARewardItsSaveDoesNotHold) {
  TempDir dir;

  // Whole runs pay both rewards and tell how long a run lasts; the shorter of two, as the
  // machine's load varies.
  std::chrono::microseconds length = kHung;
  for (int i = 0; i < 2; ++i) {
    Seed(dir);
    const auto start = std::chrono::steady_clock::now();
    const Outcome whole = Start(dir, kClaimScript, kHung);
    length = std::min(length, std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::steady_clock::now() - start));
    ASSERT_EQ(whole.exitCode, 0) << whole.out << whole.err;
    const SavedState paid = ReadState(dir / "data");
    ASSERT_TRUE(paid.chestClaimed && paid.bonusClaimed) << whole.out;
    ASSERT_GE(paid.coins, kFirstStartCoins + kFirstDayBonus + paid.chestCoins.value_or(0));
  }

  // Every fourth kill falls anywhere, the first start's files included; the rest after the
  // loading page (about a third of a run), where the claims are.
  constexpr int kKills = 40;
  std::mt19937 random(20261231);
  const int64_t span = length.count() * 9 / 10;
  std::uniform_int_distribution<int64_t> anywhere(0, span), claiming(span / 3, span);
  std::map<std::string, int> kills, inFlight;
  int inconsistent = 0, unreadable = 0, calendarBehind = 0;
  for (int i = 0; i < kKills; ++i) {
    Seed(dir);
    const std::chrono::microseconds after(i % 4 == 0 ? anywhere(random) : claiming(random));
    bool killed = false;
    Start(dir, kClaimScript, after, &killed);
    const SavedState s = ReadState(dir / "data");
    const std::string phase = killed ? Phase(s) : "ended before the kill";
    ++kills[phase];

    // Coins may be short of the saved claims (still flying when killed), never beyond them.
    const int owed = (s.chestClaimed ? s.chestCoins.value_or(0) : 0) + (s.bonusClaimed ? kFirstDayBonus : 0);
    const int banked = s.coins - kFirstStartCoins;
    // A drawn character is not checked: every character's file is written at the first start.
    if (banked < 0 || banked > owed || (!s.chestClaimed && s.boosterSaved)) {
      ++inconsistent;
      ADD_FAILURE() << "kill " << i << " after " << after.count() << " us (" << phase << "): " << banked
                    << " coins banked, " << owed << " owed by the saved claims; chest claimed "
                    << s.chestClaimed << ", bonus claimed " << s.bonusClaimed << ", booster saved "
                    << s.boosterSaved;
    } else if (banked < owed) {
      ++inFlight[phase];
    }
    // The claim time is saved at the tap and the calendar moves on when the flight ends: a
    // kill in between leaves today taken (no second pay today) but the same day next time.
    const int chestPart = s.chestClaimed ? s.chestCoins.value_or(0) : 0;
    if (s.bonusClaimed && s.bonusDay == 0 && banked > chestPart) ++calendarBehind;

    // The next start reads every file the kill left.
    const Outcome next = Start(dir, kStartScript, kHung);
    std::vector<std::string> faults = DecodeFaults(dir / "data", next);
    if (next.exitCode != 0) faults.push_back("the next start failed with " + std::to_string(next.exitCode));
    if (!faults.empty()) ++unreadable;
    for (const std::string& f : faults)
      ADD_FAILURE() << "kill " << i << " (" << phase << "): " << f << "\n" << next.err;
    const SavedState after2 = ReadState(dir / "data");
    EXPECT_EQ(after2.coins, s.coins) << "kill " << i << ": a start without a claim moved the balance";
  }

  if (std::getenv("RR_KILL_REPORT")) {
    std::cout << kKills << " kills over " << length.count() / 1000 << " ms runs; " << inconsistent
              << " inconsistent, " << unreadable << " unreadable, " << calendarBehind
              << " with the bonus paid and its day not yet moved on\n";
    for (const auto& [phase, n] : kills)
      std::cout << "  " << phase << ": " << n << " (coins still flying: " << inFlight[phase] << ")\n";
  }
}

}  // namespace
