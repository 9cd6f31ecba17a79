// The game in a real window, measured against a bare window that draws the same number of
// sprites through the same SDL renderer: time to the first frame, a whole frame (update, draw
// list, rendering and present) of a level screen at rest, and the process's peak memory.
// window_bench.py runs both and reports their ratios; absolute times only mean something next
// to the bare window's of the same run.
//
//   lumiradel_window_bench game [--frames N]
//   lumiradel_window_bench bare --sprites N --batches N [--frames N]
//
// Both print "first frame" once the first frame is presented, then one line of JSON.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "app/board_invariants.hpp"
#include "app/game_host.hpp"
#include "level_screen.hpp"
#include "platform/sdl/sdl_platform.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLevel = 2;
constexpr double kFrame = 1.0 / 60;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Times {
  std::vector<double> ms;
  std::string Json() {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double share) {
      return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(share * (ms.size() - 1))];
    };
    double sum = 0;
    for (double v : ms) sum += v;
    return fmt::format(R"("frame_ms": {:.3f}, "frame_p99_ms": {:.3f})",
                       ms.empty() ? 0 : sum / ms.size(), at(0.99));
  }
};

// Warms up for two seconds of frames, then times each of the given number of frames.
template <class Frame>
Times TimeFrames(int frames, Frame&& frame) {
  for (int i = 0; i < 120; ++i) frame();
  Times times;
  for (int i = 0; i < frames; ++i) {
    const auto start = Clock::now();
    frame();
    times.ms.push_back(Ms(Clock::now() - start));
  }
  return times;
}

void FirstFrame() {
  std::printf("first frame\n");
  std::fflush(stdout);
}

int RunGame(int frames) {
  using namespace Palvenor;
  const auto start = Clock::now();
  Platform::WindowOptions window;
  window.size = Engine::ImageSize{kWidth, kHeight};
  Platform::SdlPlatform platform(window);
  const double windowMs = Ms(Clock::now() - start);
  App::HostOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  options.startScene = std::nullopt;
  App::GameHost host(platform.Services(), options);
  const double hostMs = Ms(Clock::now() - start);
  Engine::World& world = host.GetWorld();
  Bench::SeedReturningPlayer(kLevel);
  world.LoadSceneNow("Boot");
  const double sceneMs = Ms(Clock::now() - start);
  Engine::DrawList list;
  auto& renderer = platform.Renderer();
  auto frame = [&] {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    world.Frame(kFrame, {});
    list.Clear();
    world.Draw(list, renderer.OutputSize());
    renderer.Render(list);
    renderer.Present();
  };
  frame();
  const double firstMs = Ms(Clock::now() - start);
  FirstFrame();
  if (frames < 0) return 0;  // the start alone, for profiling
  Bench::ScreenEntry entry(kLevel, Game::StateManager::kGameplay);
  bool rested = false;
  for (int i = 0; i < 60 * 60 && !rested; ++i) {
    frame();
    entry.Poll();
    auto* board = Bench::ReadyBoard(world);
    rested = board && !App::PiecesInMotion(*board);
  }
  Times times = TimeFrames(frames, frame);
  // Milliseconds from main: the window open, the game's resources and systems set up, the boot
  // scene built, its first frame presented.
  std::printf(R"({"mode": "game", "rested": %s, %s, "sprites": %zu, "batches": %zu, )"
              R"("peak_mib": %.1f, "window_ms": %.1f, "host_ms": %.1f, )"
              R"("scene_ms": %.1f, "first_ms": %.1f})"
              "\n",
              rested ? "true" : "false", times.Json().c_str(), list.indices.size() / 6,
              list.batches.size(), PeakMiB(), windowMs, hostMs, sceneMs, firstMs);
  return rested ? 0 : 1;
}

// The same window and renderer, one atlas-sized texture, and the sprites spread over the screen
// in as many batches as the game's frame has.
int RunBare(int frames, int sprites, int batches) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  constexpr int kPage = 2048;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPage) * kPage);
  for (int y = 0; y < kPage; ++y)
    for (int x = 0; x < kPage; ++x)
      pixels[static_cast<std::size_t>(y) * kPage + x] =
          0x80000000u | static_cast<std::uint32_t>((x * 7) ^ (y * 13));
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPage, kPage);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kPage * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> along(0, 1);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i < sprites; ++i) {
    const float size = 20 + 60 * along(random);
    const float x = along(random) * (kWidth - size), y = along(random) * (kHeight - size);
    const float u = along(random) * 0.9f, v = along(random) * 0.9f;
    const int base = static_cast<int>(vertices.size());
    const SDL_Color white{255, 255, 255, 255};
    vertices.push_back({{x, y}, white, {u, v}});
    vertices.push_back({{x + size, y}, white, {u + 0.05f, v}});
    vertices.push_back({{x + size, y + size}, white, {u + 0.05f, v + 0.05f}});
    vertices.push_back({{x, y + size}, white, {u, v + 0.05f}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  // Without indices SDL draws the vertices as a triangle list: make them so.
  std::vector<SDL_Vertex> triangles;
  for (int i : indices) triangles.push_back(vertices[static_cast<std::size_t>(i)]);
  vertices.swap(triangles);
  batches = std::max(1, std::min(batches, std::max(sprites, 1)));
  auto draw = [&] {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 20, 16, 40, 255);
    SDL_RenderClear(renderer);
    for (int b = 0; b < batches; ++b) {
      const int first = sprites * b / batches, last = sprites * (b + 1) / batches;
      if (last == first) continue;
      SDL_RenderGeometry(renderer, texture, vertices.data() + 6 * first, 6 * (last - first),
                         nullptr, 0);
    }
    SDL_RenderPresent(renderer);
  };
  draw();
  FirstFrame();
  Times times = TimeFrames(frames, draw);
  std::printf(R"({"mode": "bare", %s, "sprites": %d, "batches": %d, "peak_mib": %.1f})"
              "\n",
              times.Json().c_str(), sprites, batches, PeakMiB());
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s game|bare [--frames N] [--sprites N] [--batches N]\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  int frames = 300, sprites = 0, batches = 1;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (flag == "--frames") frames = value;
    if (flag == "--sprites") sprites = value;
    if (flag == "--batches") batches = value;
  }
  if (mode == "game") return RunGame(frames);
  if (mode == "bare") return RunBare(frames, sprites, batches);
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
