#pragma once
// Pictures of the tutorials for a look by eye. The tutorial journeys picture every step they
// pass into the test's temporary folder; with LUMIRADEL_TUTORIAL_PICTURES set to a folder they
// picture into that folder instead, in the language LUMIRADEL_TUTORIAL_LANGUAGE names (en, fr,
// de, ru or es) and at the size LUMIRADEL_TUTORIAL_SIZE gives (such as 1080x1920).
// tools/tutorial_pictures.sh runs them so for every language and size worth a look.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/platform.hpp"

namespace Palvenor::Testing::TutorialPictures {

inline std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Whether the pictures go to a folder of their own.
inline bool Wanted() {
  return !Setting("LUMIRADEL_TUTORIAL_PICTURES").empty();
}

inline std::string Language() {
  const std::string language = Setting("LUMIRADEL_TUTORIAL_LANGUAGE");
  return language.empty() ? "en" : language;
}

inline Engine::ImageSize Size(Engine::ImageSize usual) {
  int width = 0, height = 0;
  const std::string size = Setting("LUMIRADEL_TUTORIAL_SIZE");
  if (std::sscanf(size.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
    return {width, height};
  return usual;
}

// Where the picture of that name goes.
inline std::string File(const std::string& name) {
  if (!Wanted()) return ::testing::TempDir() + name + ".png";
  const std::filesystem::path folder = Setting("LUMIRADEL_TUTORIAL_PICTURES");
  std::filesystem::create_directories(folder);
  const Engine::ImageSize size = Size({0, 0});
  return (folder / (name + "_" + Language() + "_" + std::to_string(size.width) + "x" +
                    std::to_string(size.height) + ".png"))
      .string();
}

}  // namespace Palvenor::Testing::TutorialPictures
