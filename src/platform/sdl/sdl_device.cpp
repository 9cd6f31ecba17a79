/*
 * Answers the game's questions about the desktop from the system clock and SDL, and leaves picture
 * size and quitting to two callbacks given at construction.
 */
#include "platform/sdl/sdl_device.hpp"

#include <cctype>
#include <ctime>
#include <memory>

#include <SDL.h>

#include "engine/core/log.hpp"

#ifndef LUMIRADEL_VERSION
#error "LUMIRADEL_VERSION must be defined by the build"
#endif

namespace Palvenor::Platform {
namespace {
constexpr const char* kDefaultLanguage = "en";
constexpr std::size_t kLanguageLetters = 2;

struct LocalesDeleter {
  void operator()(SDL_Locale* locales) const { SDL_free(locales); }
};
}  // namespace

std::chrono::system_clock::time_point LocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff counts seconds east of UTC, so at UTC+2 the result lies 7200 seconds ahead. It is
  // for reading as a local clock and is not a true instant.
  return now + std::chrono::seconds(local.tm_gmtoff);
}

std::string LanguageOf(const char* locale) {
  std::string language;
  for (const char* c = locale; c && *c && language.size() < kLanguageLetters; ++c) {
    // Stops at the first non-letter, so "C" or a null locale falls back to the default. The
    // unsigned cast matters because isalpha is undefined for negative values.
    if (!std::isalpha(static_cast<unsigned char>(*c))) break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  return language.size() == kLanguageLetters ? language : kDefaultLanguage;
}

// Only stores the callbacks: SdlPlatform builds this object before its renderer, which outputSize
// needs.
SdlDevice::SdlDevice(std::function<Engine::ImageSize()> outputSize, std::function<void()> quit)
    : outputSize_(std::move(outputSize)), quit_(std::move(quit)) {}

std::string SdlDevice::Language() const {
  std::unique_ptr<SDL_Locale, LocalesDeleter> locales(SDL_GetPreferredLocales());
  return LanguageOf(locales ? locales->language : nullptr);
}

void SdlDevice::OpenUrl(const std::string& url) {
  // SDL starts the desktop's opener directly, with the link as one argument: no shell reads it.
  if (SDL_OpenURL(url.c_str()) != 0) Engine::Log::Error("Cannot open {}: {}", url, SDL_GetError());
}

glm::vec4 SdlDevice::SafeArea() const {
  const Engine::ImageSize size = outputSize_();
  return {0, 0, size.width, size.height};
}

std::string SdlDevice::AppVersion() const {
  return LUMIRADEL_VERSION;
}

}  // namespace Palvenor::Platform
