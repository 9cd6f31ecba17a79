#pragma once
// Replays the engine's draw lists through an SDL_Renderer, either a window's or a software one
// that draws into a surface, so the game and its screenshots go through the same code.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/platform.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace Palvenor::Platform {

class SdlRenderer final : public Engine::IRenderer {
 public:
  // Both return null (and log why) when SDL cannot make the renderer.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
  // Draws in software into the surface, which must outlive the renderer. Needs no display.
  static std::unique_ptr<SdlRenderer> ForSurface(SDL_Surface* surface);

  explicit SdlRenderer(RendererHandle renderer);
  ~SdlRenderer() override;

  // Confines the game's picture to a part of the output; the rest is filled with the margin
  // colour. Without an area the picture fills the whole output.
  void SetOutputArea(std::optional<SDL_Rect> area, Engine::Rgba8 marginColor);
  // Size of the renderer's whole output in pixels, margins included.
  Engine::ImageSize FullOutputSize() const;
  void Present();

  Engine::TextureId LoadTexture(const std::string& path, Engine::ImageSize& size) override;
  Engine::TextureId CreateTexture(int width, int height,
                                  std::span<const std::uint8_t> rgba) override;
  void UpdateTexture(Engine::TextureId id, int x, int y, int width, int height,
                     std::span<const std::uint8_t> rgba) override;
  void DestroyTexture(Engine::TextureId id) override;
  Engine::ImageSize OutputSize() const override;
  void Render(const Engine::DrawList& list) override;
  bool SaveScreenshot(const std::string& path) override;

 private:
  // A picture's pixels ready for its texture: RGBA8 rows whose transparent pixels have taken the
  // colour of their opaque neighbours. Reading one touches no renderer state, so any thread may.
  struct Pixels {
    int width = 0;
    int height = 0;
    int pitch = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;  // why the file could not be read; rgba is empty then
  };
  static Pixels Bleed(int width, int height, std::span<const std::uint8_t> rgba, int pitch);
  static Pixels ReadPicture(const std::string& path);

  Engine::TextureId AddTexture(const Pixels& pixels);
  TextureHandle MakeTexture(const Pixels& pixels);
  // The texture, made from its picture file first when that was deferred; null when none.
  SDL_Texture* FindTexture(Engine::TextureId id);
  // Makes the deferred textures that a draw list uses, reading their files side by side.
  void ReadPicturesOf(const Engine::DrawList& list);
  SDL_Texture* AddDeferred(Engine::TextureId id, const Pixels& pixels);
  void DrawFrame(const Engine::DrawList& list);
  void DrawBatch(const Engine::DrawList& list, const Engine::DrawBatch& batch);
  void WarnOnce(const char* what);

  RendererHandle renderer_;
  std::unordered_map<Engine::TextureId, TextureHandle> textures_;
  // Picture files whose size is known and whose pixels are read at their first use.
  std::unordered_map<Engine::TextureId, std::string> deferred_;
  bool deferPictures_ = false;
  Engine::TextureId nextTexture_ = Engine::kNoTexture + 1;
  std::optional<SDL_Rect> area_;
  Engine::Rgba8 marginColor_{0, 0, 0, 255};
  // The last frame is kept so that a screenshot can redraw it: a window's back buffer is
  // undefined once presented.
  Engine::DrawList lastFrame_;
  bool hasFrame_ = false;
  bool presented_ = false;
  std::vector<int> rebasedIndices_;
  // SDL's software renderer fills an opaque untextured additive rectangle as if it were not
  // additive; there such batches are drawn with a white texel instead.
  TextureHandle white_;
  bool warned_ = false;
};

}  // namespace Palvenor::Platform
