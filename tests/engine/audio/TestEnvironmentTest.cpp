// The environment ctest gives each test: SDL's headless drivers and the sanitizer
// options, the leak suppressions among them. The audio tests lean on all of it (the
// device tests' leaks are only meaningful when the suppressions are the ones we keep).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

TEST(TestEnvironment, EveryVariableReachesTheTest) {
  // ctest sets them all together; a run of the program by hand has none.
  if (Env("RR_ASSETS_DIR").empty()) GTEST_SKIP() << "not run by ctest";
  EXPECT_EQ(Env("SDL_VIDEODRIVER"), "offscreen");
  EXPECT_EQ(Env("SDL_AUDIODRIVER"), "dummy");
  EXPECT_NE(Env("LSAN_OPTIONS").find("suppressions="), std::string::npos);
  EXPECT_NE(Env("LSAN_OPTIONS").find("tests/lsan.supp"), std::string::npos);
  EXPECT_NE(Env("UBSAN_OPTIONS").find("halt_on_error=1"), std::string::npos);
}

}  // namespace
