#pragma once
// Finds the game's data by resource name ("Levels/7", "sounds/Button.wav") in a list of folders,
// the first folder that holds a name winning, so that an override folder can replace any
// built-in file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"

namespace Palvenor::Engine {

class Resources {
 public:
  explicit Resources(std::vector<std::filesystem::path> folders);
  // The override folder when there is one, then the resources/ folder beside the program, or,
  // for an installed program in <prefix>/bin, <prefix>/share/<program>/resources.
  static Resources Standard(std::optional<std::filesystem::path> overrideFolder = std::nullopt);

  const std::vector<std::filesystem::path>& Folders() const { return folders_; }

  // Resource names come from data, so a name is a relative path of plain names: absolute paths,
  // ".." anywhere, backslashes and empty names are refused, and never reach the file system.
  static bool IsValidName(std::string_view name);

  // A name without an extension is a JSON file: "Levels/7" is "Levels/7.json".
  // The first folder of that name among the search folders.
  std::optional<std::filesystem::path> FindFolder(std::string_view name) const;
  std::optional<std::filesystem::path> FindFile(std::string_view name) const;
  bool Exists(std::string_view name) const { return FindFile(name).has_value(); }
  // The whole file; nothing when it is missing, refused or cannot be read (that is logged).
  std::optional<std::string> ReadText(std::string_view name) const;

  // A record read from a JSON resource. A missing resource, text that is not JSON and a value
  // that does not fit the record raise a JsonError naming the resource.
  template <class T>
  T LoadJsonResource(std::string_view name) const {
    return ReadJsonText<T>(name, RequireText(name));
  }

 private:
  std::string RequireText(std::string_view name) const;

  std::vector<std::filesystem::path> folders_;
};

}  // namespace Palvenor::Engine
