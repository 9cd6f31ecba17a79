#pragma once
// Loading a JSON text resource into a typed record, and testing that a resource exists. Every
// JSON resource of the game (the configuration, the level files) goes through here.

#include <string_view>

#include "engine/core/services.hpp"

namespace Palvenor::Core {

class FileUtils {
 public:
  // The resource at path ("game_configuration", "Levels/7") read into a new T by field name.
  // A missing resource, text that is not JSON and a value that does not fit T raise an
  // Engine::JsonError naming the resource.
  template <class T>
  static T LoadJsonFile(std::string_view path) {
    return Engine::Assets().LoadJsonResource<T>(path);
  }

  static bool FileExists(std::string_view path) { return Engine::Assets().Exists(path); }
};

}  // namespace Palvenor::Core
