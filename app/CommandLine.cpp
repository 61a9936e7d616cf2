/*
 * Turns argv into an Options in two stages and puts a one-line message in error when either
 * refuses. Parse looks for a help flag, lets TakeLevelArgs lift out the game's own options, hands
 * what is left to engine::Application::ParseArgs, and then checks which options may stand
 * together. Validate runs on the filled Options and asks the file system and the build whether the
 * files, maps and debug menu are there. Both stages rely on 0 or an empty value meaning that an
 * option was not given.
 */
#include "CommandLine.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "gameplay/level/LevelLoader.h"
#include "harness/LevelHarness.h"
#include "platform/ads/StandInAdSdk.h"
#include "screens/debug/DebugManager.h"

namespace cli {

// The header's extern declaration gives this const pointer external linkage, so main can print it.
// The limits in the text are written by hand: 16 to 8192 repeats ParseSize's range, so change both
// together.
const char* const kUsage =
    "usage: rhythm-runner [--headless [--size WxH]] [--frames N] [--data-dir DIR] [--input FILE] [--assets "
    "DIR]\n"
    "       rhythm-runner --headless --level N [--input TRACK] [--data-dir DIR] [--assets DIR]\n"
    "                     [--shots T1,T2,... [--shots-dir DIR]] [--size WxH]   (PNGs level<N>-<T>.png at run "
    "times T)\n"
    "       rhythm-runner --headless --shots T1,T2,... [--shots-dir DIR] [--size WxH]   (PNGs "
    "splash-<T>.png)\n"
    "       rhythm-runner --headless --ui-script FILE [--level N] [--data-dir DIR] [--size WxH]   (drives "
    "the "
    "UI, see below;\n"
    "                     with --level N loading ends on that level instead of the main page)\n"
    "       rhythm-runner --level N   (plays the level in a window)\n"
    "       rhythm-runner --debug-level N [--headless --ui-script FILE]   (the level test scene; only in\n"
    "                     builds with the debug menu)\n"
    "  --character NAME: with --level, the character who runs it (MusicBoy, FoxyHair, ... RedCap)\n"
    "       rhythm-runner --help | -h\n"
    "  --size WxH: the headless screen in pixels, 16 to 8192 each way (540x960; 960x540 with --shots or "
    "--ui-script)\n"
    "  --ad-video watched|skipped|failed|unavailable: rewarded videos play as a countdown page of our own\n"
    "      (skippable with Esc or Space) and end that way; without it every video is watched at once\n"
    "  --ui-script FILE: one command a line, '#' comments; VIEW is a page, popup or message box type name:\n"
    "      await VIEW        wait until VIEW is open (fails after 60 game seconds)\n"
    "      expect VIEW SECS  fail unless VIEW is open within SECS game seconds\n"
    "      tap PATH          touch the control at object path PATH (e.g. MainPage/Content/PlayButton)\n"
    "      drag PATH DX DY SECS  (or swipe) touch PATH, move the finger DX,DY screen pixels (y down)\n"
    "                        over SECS game seconds, then lift it\n"
    "      back              press and release the back key\n"
    "      press | release   the runner's input down | up\n"
    "      track FILE        play an input track (the --input format) from here on, under the commands after "
    "it\n"
    "      wait SECS         let SECS game seconds pass\n"
    "      shot FILE.png     save a screenshot (drawn offscreen)\n"
    "      quit              end here\n"
    "    Prints each view opened and closed with the game time; exits 0 when the script ends, 1 when a\n"
    "    command fails (with the view stacks), 2 when a line does not parse (before the game starts).\n";

namespace {

// "1280x720" into its two numbers; each within what a screen and a GL surface take.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first x: "1280x720" gives "1280" and "720". In "1x2x3" the second part is "2x3",
  // which the digit check refuses.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](const std::string& digits, int& out) {
    // Four digits at most, with no sign or space, so std::stoi can neither throw nor overflow.
    // "9999" gets past this line and is refused by the range below.
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    out = std::stoi(digits);
    return out >= 16 && out <= 8192;
  };
  // Parsed into locals first, so width and height stay untouched unless both halves are good.
  int w = 0, h = 0;
  if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

// Takes --level, --input, --shots, --shots-dir and --size out of args; the rest is the engine's.
bool TakeLevelArgs(std::vector<char*>& args, Options& out, std::string& error) {
  // Holds the same pointers as args, not copies of the text. The loop starts at index 0, so the
  // program name is passed on as well and ParseArgs still finds it in front.
  std::vector<char*> rest;
  bool haveLevel = false;
  // These wait until the loop is over because their meaning depends on other options. That way
  // "--input F --level 3" and "--level 3 --input F" come out the same.
  std::string inputArg, shotsArg, shotsDirArg, characterArg;
  bool haveShots = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string a = args[i];
    if (a != "--level" && a != "--input" && a != "--shots" && a != "--shots-dir" && a != "--size" &&
        a != "--ui-script" && a != "--character" && a != "--ad-video" && a != "--debug-level") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    // The next argument is the value whatever it looks like, so "--input --level" names a file
    // called "--level". When an option is repeated, the last one wins.
    const std::string v = args[++i];
    if (a == "--input") {
      inputArg = v;
    } else if (a == "--character") {
      characterArg = v;
    } else if (a == "--ui-script") {
      out.uiScript = v;
    } else if (a == "--ad-video") {
      // Parsed here only to refuse a bad word early. Options keeps the text, and main parses it
      // again into the ad settings.
      StandInVideoOutcome outcome;
      if (!ParseStandInVideoOutcome(v, outcome)) {
        error = "--ad-video needs watched, skipped, failed or unavailable, not '" + v + "'";
        return false;
      }
      out.adVideo = v;
    } else if (a == "--size") {
      if (!ParseSize(v, out.config.width, out.config.height)) {
        error = "--size needs WIDTHxHEIGHT in pixels, 16 to 8192 each, not '" + v + "'";
        return false;
      }
      out.sizeGiven = true;
    } else if (a == "--shots") {
      shotsArg = v;
      haveShots = true;
    } else if (a == "--shots-dir") {
      shotsDirArg = v;
    } else {
      // strtol leaves end at the first character it did not read, so "12a" stops at the a and is
      // refused. An empty string would leave end on the terminator, hence its own test. A number
      // too big for long comes back clamped and fails the 1000 limit, which also makes the cast to
      // int lossless.
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || n < 1 || n > 1000) {
        error = a + " needs a level number, not '" + v + "'";
        return false;
      }
      if (a == "--debug-level") {
        out.debugLevel = static_cast<int>(n);
      } else {
        out.level = static_cast<int>(n);
        haveLevel = true;
      }
    }
  }
  if (!shotsDirArg.empty() && !haveShots) {
    error = "--shots-dir needs --shots";
    return false;
  }
  // Tests haveShots rather than the text, so an empty --shots value still goes to ParseShotTimes
  // instead of passing for no option.
  if (haveShots && !LevelHarness::ParseShotTimes(shotsArg, out.shots, error)) return false;
  if (!shotsDirArg.empty()) out.shotsDir = shotsDirArg;
  if (!characterArg.empty()) {
    // Only --level sets haveLevel, so a character given with --debug-level alone is refused too.
    if (!haveLevel) {
      error = "--character needs --level";
      return false;
    }
    out.character = ParseCharacterType(characterArg);
    if (!out.character) {
      error = "--character needs one of the 26 character names (MusicBoy, FoxyHair, ... RedCap), not '" +
              characterArg + "'";
      return false;
    }
  }
  if (haveLevel) {
    out.input = inputArg;
  } else if (!inputArg.empty()) {
    // Without a level, --input is the engine's input script.
    out.config.inputScript = inputArg;
  }
  // Replaced only on success. After a failure args is as it was, but out may already hold some of
  // the values.
  args = rest;
  return true;
}

}  // namespace

bool Parse(int argc, char** argv, Options& options, std::string& error) {
  std::vector<char*> args(argv, argv + argc);
  // A separate pass before any parsing, so "--level abc --help" shows the help instead of an
  // error. It does not know about values, so a "-h" standing as one counts as well.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string a = args[i];
    if (a == "--help" || a == "-h") {
      options.help = true;
      return true;
    }
  }
  if (!TakeLevelArgs(args, options, error)) return false;
  // Has to come before the checks below: --headless is not among the options taken above, so
  // config.headless is settled only after this call.
  if (!engine::Application::ParseArgs(static_cast<int>(args.size()), args.data(), options.config, error))
    return false;
  if (!options.config.headless && !options.shots.empty()) {
    error = options.level > 0
                ? "--shots needs --headless"
                : "--shots and --shots-dir need --headless --level N, or --headless for the splash";
    return false;
  }
  if (!options.uiScript.empty()) {
    if (!options.config.headless) {
      error = "--ui-script needs --headless";
      return false;
    }
    if (!options.shots.empty()) {
      error = "--ui-script drives the game from its first scene: not with --shots";
      return false;
    }
    // options.input is filled only with --level. Without it, --input went to config.inputScript
    // and is not refused here.
    if (!options.input.empty() || options.character) {
      error = "--ui-script with --level takes the level from the loading page: no --input or --character";
      return false;
    }
  }
  if (options.debugLevel > 0 && (options.level > 0 || !options.shots.empty())) {
    error = "--debug-level opens the level test scene alone: not with --level or --shots";
    return false;
  }
  if (!options.config.headless && options.sizeGiven) {
    // A window takes its size from the display; --size is the headless screen.
    error = "--size needs --headless";
    return false;
  }
  // Shots and scripts see the screen landscape like the game unless asked otherwise; the
  // pictures stay small enough for docs.
  if ((!options.shots.empty() || !options.uiScript.empty()) && !options.sizeGiven) {
    // sizeGiven is what tells a chosen size from a default one: "--shots 2 --size 540x960" keeps
    // 540x960, while "--shots 2" alone gets the harness's shot size.
    options.config.width = LevelHarness::kShotWidth;
    options.config.height = LevelHarness::kShotHeight;
  }
  return true;
}

bool CheckInputFile(const std::string& path, std::string& error, const char* flag) {
  struct stat st {};
  // stat follows links, so a link is judged by the file it points to, and a dangling one fails
  // here.
  if (::stat(path.c_str(), &st) != 0) {
    error = "can't read the input file " + path + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    const char* what = S_ISDIR(st.st_mode)                          ? "a folder"
                       : S_ISFIFO(st.st_mode)                       ? "a pipe"
                       : S_ISSOCK(st.st_mode)                       ? "a socket"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                    : "not a regular file";
    error = "the input file " + path + " is " + what + "; " + flag + " needs a regular file";
    return false;
  }
  return true;
}

std::string AssetsDir(const engine::AppConfig& config) {
  if (!config.assetsDir.empty()) return config.assetsDir;
  // A variable that is set but empty counts as unset. The fallback is relative, so it depends on
  // the folder the game is started from.
  if (const char* env = std::getenv("RR_ASSETS_DIR"); env && *env) return env;
  return "assets";
}

bool LevelExists(const std::string& assetsDir, int level) {
  const std::string map = assetsDir + "/" + LevelLoader::LevelPath(Zones::Hell, level) + ".tmj";
  struct stat st {};
  // st_mode is read only after stat succeeds. Any failure, even a folder that may not be searched,
  // counts as no such level, and the map's contents are not looked at.
  return ::stat(map.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Validate(const Options& options, std::string& error) {
  // Makes the same choice as TakeLevelArgs, which stores --input in one of these two fields
  // depending on --level. If that rule changes, this line must follow, or the wrong field is
  // checked.
  const std::string& input = options.level > 0 ? options.input : options.config.inputScript;
  if (!input.empty() && !CheckInputFile(input, error)) return false;
  if (!options.uiScript.empty() && !CheckInputFile(options.uiScript, error, "--ui-script")) return false;
  if (options.debugLevel > 0 && !DebugManager::Enabled()) {
    error = "--debug-level needs a build with the debug menu (cmake -DRR_DEBUG_MENU=ON)";
    return false;
  }
  // A 0 means not given and is skipped. Parse refuses the two options together, so at most one map
  // is looked up.
  for (const int level : {options.level, options.debugLevel}) {
    if (level > 0 && !LevelExists(AssetsDir(options.config), level)) {
      error = "there is no level " + std::to_string(level) + " (no map " +
              LevelLoader::LevelPath(Zones::Hell, level) + ".tmj in " + AssetsDir(options.config) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace cli
