/*
 * Assembles a world in a fixed order and keeps it for the life of the host. Resources are looked
 * up first, so a missing atlas index throws before any world is made. The store and resources then
 * go into the game services, the systems follow, and the pictures, fonts and sounds are joined to
 * them before the templates are registered.
 */
#include "app/game_host.hpp"

#include <cstdlib>

#include <fmt/format.h>

#include "app/template_registry.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/core/services.hpp"
#include "engine/fx/particle_emitter.hpp"
#include "engine/input/event_system.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/text_system.hpp"
#include "engine/ui/layout.hpp"

namespace Palvenor::App {
namespace {

// Mixed into the game's seed by XOR, so the particle stream starts from a different seed than the
// game, also when that seed is 0.
constexpr std::uint64_t kParticleSeedSalt = 0x9e3779b97f4a7c15ull;

// Folders given outright replace the standard search, so resourcesOverride counts only when
// resourceFolders is empty.
Engine::Resources MakeResources(const HostOptions& options) {
  Engine::Resources resources = options.resourceFolders.empty()
                                    ? Engine::Resources::Standard(options.resourcesOverride)
                                    : Engine::Resources(options.resourceFolders);
  // Only this one file is required; a missing fonts or sounds folder is passed over by the
  // constructor without an error.
  if (!resources.FindFile("atlases/index.json")) {
    std::string looked;
    for (const auto& folder : resources.Folders())
      looked += (looked.empty() ? "" : ", ") + folder.string();
    throw MissingResourcesError(fmt::format(
        "lumiradel: the game's resources are missing (looked in {}); build them with 'make'",
        looked));
  }
  return resources;
}

// The pictures live in the built-in folder's atlases; an override folder may replace it.
std::optional<std::filesystem::path> AtlasFolder(const Engine::Resources& resources) {
  auto index = resources.FindFile("atlases/index.json");
  if (!index) return std::nullopt;
  return index->parent_path();
}

}  // namespace

std::filesystem::path GameHost::DefaultSaveFile() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  // An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/h the result is
  // /h/.local/share/lumiradel/progress.json.
  if (dataHome && *dataHome) {
    base = dataHome;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / "lumiradel" / "progress.json";
}

GameHost::GameHost(const Engine::DeviceServices& services, HostOptions options) {
  Engine::Resources resources = MakeResources(options);
  world_ = std::make_unique<Engine::World>(services);
  Engine::World& world = *world_;

  auto store = options.saveFile ? std::make_unique<Engine::KeyValueStore>(*options.saveFile)
                                : std::make_unique<Engine::KeyValueStore>();
  // Both the store and the resources are moved away here, so the code below reads the resources
  // back through Services().
  world.AddSystem<Engine::GameServices>(std::move(store), std::move(resources), *services.device,
                                        options.seed);
  auto& render = world.AddSystem<Engine::RenderSystem>(world);
  // Canvases are sized by the render system before the layout step lays them out.
  world.AddSystem<Engine::LayoutSystem>(world);
  auto& text = world.AddSystem<Engine::TextSystem>(world);
  world.AddSystem<Engine::EventSystem>(world);
  world.AddSystem<Engine::Physics2D>(world);
  const Engine::Resources& assets = Engine::Services().Assets();
  // Without a renderer no picture is loaded, though the atlas index must still exist.
  if (services.renderer)
    if (auto folder = AtlasFolder(assets)) render.Sprites().LoadFolder(*services.renderer, *folder);
  if (auto fonts = assets.FindFolder("fonts")) text.SetFontFolder(*fonts);
  if (auto sounds = assets.FindFolder("sounds"))
    world.AddSystem<Engine::SoundBank>(services.audio, *sounds);
  // Effects draw from a stream of their own, so they never change the game's draws.
  Engine::ParticleSeeds::Of(world).Reseed(options.seed ^ kParticleSeedSalt);
  RegisterTemplates(world);
}

GameHost::~GameHost() = default;

}  // namespace Palvenor::App
