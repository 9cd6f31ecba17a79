#pragma once
// Builds one running game on whatever platform hands over its device services: the world with
// its systems, the player's store, the resources with their pictures, sounds and fonts, and the
// game's scenes and templates. The window program, the test tools and the journey tests all
// start the game through it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace Palvenor::App {

struct HostOptions {
  // The store's file; none keeps the store in memory.
  std::optional<std::filesystem::path> saveFile;
  // Folders searched for resources, first to last; empty means an override folder (if any)
  // and then `resources/` beside the program.
  std::vector<std::filesystem::path> resourceFolders;
  std::optional<std::filesystem::path> resourcesOverride;
  std::uint64_t seed = 0;
  // The scene the game starts in; none starts no scene (tests that build their own).
  std::optional<std::string> startScene = "Boot";
};

// The resources could not be found; the message is one line for the user.
class MissingResourcesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameHost {
 public:
  GameHost(const Engine::DeviceServices& services, HostOptions options);
  ~GameHost();

  Engine::World& GetWorld() { return *world_; }

  // Where the store lives when no file is given: the user's data folder.
  static std::filesystem::path DefaultSaveFile();

 private:
  std::unique_ptr<Engine::World> world_;
};

}  // namespace Palvenor::App
