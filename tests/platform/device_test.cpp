/*
 * Checks the local clock against UTC in a fixed time zone, and the language code taken from a
 * locale name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/sdl/sdl_device.hpp"

namespace Palvenor::Platform {
namespace {

TEST(SdlDevice, LocalTimeIsUtcShiftedByTheZonesOffset) {
  const char* saved = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer from getenv.
  const std::string previous = saved ? saved : "";
  setenv("TZ", "<+03>-3", 1);  // POSIX spelling of three hours east of Greenwich
  tzset();
  const double shift =
      std::chrono::duration<double>(LocalNow() - std::chrono::system_clock::now()).count();
  // Restored before the check, keeping an unset TZ apart from an empty one.
  saved ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
  tzset();
  EXPECT_NEAR(shift, 3 * 3600, 1);
}

TEST(SdlDevice, LanguageIsTheLocalesFirstTwoLetters) {
  // Upper case is lowered; names without two leading letters fall back to "en".
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU", "ru"}, {"pt-BR", "pt"}, {"DE", "de"},    {"es", "es"},
      {"C", "en"},     {"", "en"},      {nullptr, "en"}, {"1x", "en"}};
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageOf(locale), language) << (locale ? locale : "null");
  }
}

}  // namespace
}  // namespace Palvenor::Platform
