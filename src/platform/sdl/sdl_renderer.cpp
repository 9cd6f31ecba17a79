#include "platform/sdl/sdl_renderer.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <vector>

#include <SDL_image.h>

#include "engine/core/log.hpp"
#include "platform/sdl/alpha_bleed.hpp"

namespace Palvenor::Platform {
namespace {
using Engine::BlendMode;
using Engine::ImageSize;
using Engine::Rgba8;
using Engine::TextureId;
using Engine::Vertex;

constexpr int kBytesPerPixel = 4;
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_RGBA32;  // bytes R, G, B, A in memory
constexpr std::uint8_t kOpaque = 255;
constexpr int kTriangle = 3;

// SDL reads vertices straight out of the draw list, so its layout must be what SDL expects.
static_assert(sizeof(Engine::Rgba8) == sizeof(SDL_Color));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode ToSdl(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A PNG file's size, read from its header alone: the signature, then the IHDR chunk's length,
// name, width and height, big-endian.
std::optional<ImageSize> PngSize(const std::string& path) {
  constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  constexpr std::size_t kHeaderBytes = 24;
  std::array<unsigned char, kHeaderBytes> header{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(&header[12]), 4) != "IHDR")
    return std::nullopt;
  auto read32 = [&](std::size_t at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                            header[at + 3]);
  };
  const ImageSize size{read32(16), read32(20)};
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

SurfaceHandle LoadRgba(const std::string& path) {
  SurfaceHandle loaded(IMG_Load(path.c_str()));
  if (!loaded) return nullptr;
  return SurfaceHandle(SDL_ConvertSurfaceFormat(loaded.get(), kTextureFormat, 0));
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  RendererHandle renderer(SDL_CreateRenderer(window, -1, 0));
  if (!renderer) {
    Engine::Log::Warning("No accelerated renderer ({}), drawing in software", SDL_GetError());
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer) {
    Engine::Log::Error("Cannot create a renderer: {}", SDL_GetError());
    return nullptr;
  }
  auto made = std::make_unique<SdlRenderer>(std::move(renderer));
  // The first frame shows as soon as the pictures it draws are read; the others follow one a
  // frame (see Render), so that no later screen waits for its pictures.
  made->deferPictures_ = true;
  return made;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(SDL_Surface* surface) {
  RendererHandle renderer(SDL_CreateSoftwareRenderer(surface));
  if (!renderer) {
    Engine::Log::Error("Cannot create a software renderer: {}", SDL_GetError());
    return nullptr;
  }
  auto made = std::make_unique<SdlRenderer>(std::move(renderer));
  // A surface is drawn only for screenshots, if at all: pictures wait until a frame uses them.
  made->deferPictures_ = true;
  return made;
}

SdlRenderer::SdlRenderer(RendererHandle renderer) : renderer_(std::move(renderer)) {
  // Pictures are also read on worker threads (see ReadPicturesOf); the image library's PNG reader
  // is set up here first, on this thread, so that they find it ready.
  IMG_Init(IMG_INIT_PNG);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    white_.reset(
        SDL_CreateTexture(renderer_.get(), kTextureFormat, SDL_TEXTUREACCESS_STATIC, 1, 1));
    const std::uint8_t white[kBytesPerPixel] = {kOpaque, kOpaque, kOpaque, kOpaque};
    if (white_) SDL_UpdateTexture(white_.get(), nullptr, white, kBytesPerPixel);
  }
}

// Textures must go before the renderer that made them.
SdlRenderer::~SdlRenderer() {
  textures_.clear();
  white_.reset();
}

void SdlRenderer::SetOutputArea(std::optional<SDL_Rect> area, Rgba8 marginColor) {
  area_ = area;
  marginColor_ = marginColor;
}

ImageSize SdlRenderer::FullOutputSize() const {
  ImageSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

ImageSize SdlRenderer::OutputSize() const {
  if (area_) return {area_->w, area_->h};
  return FullOutputSize();
}

void SdlRenderer::Present() {
  SDL_RenderPresent(renderer_.get());
  presented_ = true;
}

TextureId SdlRenderer::LoadTexture(const std::string& path, ImageSize& size) {
  if (deferPictures_) {
    if (auto header = PngSize(path)) {
      size = *header;
      const TextureId id = nextTexture_++;
      deferred_.emplace(id, path);
      return id;
    }
  }
  const Pixels pixels = ReadPicture(path);
  if (!pixels.error.empty()) {
    Engine::Log::Error("Cannot load picture {}: {}", path, pixels.error);
    return Engine::kNoTexture;
  }
  size = {pixels.width, pixels.height};
  return AddTexture(pixels);
}

SdlRenderer::Pixels SdlRenderer::Bleed(int width, int height, std::span<const std::uint8_t> rgba,
                                       int pitch) {
  Pixels pixels{width, height, pitch, {rgba.begin(), rgba.end()}, {}};
  BleedIntoTransparent(pixels.rgba, width, height, pitch);
  return pixels;
}

SdlRenderer::Pixels SdlRenderer::ReadPicture(const std::string& path) {
  SurfaceHandle surface = LoadRgba(path);
  if (!surface) return {.error = IMG_GetError()};
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  return Bleed(surface->w, surface->h,
               {pixels, static_cast<std::size_t>(surface->pitch * surface->h)}, surface->pitch);
}

TextureId SdlRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
  const auto bytes = static_cast<std::size_t>(width) * height * kBytesPerPixel;
  if (width <= 0 || height <= 0 || (!rgba.empty() && rgba.size() < bytes)) {
    Engine::Log::Error("Bad texture request: {}x{} with {} bytes", width, height, rgba.size());
    return Engine::kNoTexture;
  }
  std::vector<std::uint8_t> pixels(bytes, 0);
  std::copy_n(rgba.begin(), rgba.empty() ? 0 : bytes, pixels.begin());
  return AddTexture(Bleed(width, height, pixels, width * kBytesPerPixel));
}

TextureId SdlRenderer::AddTexture(const Pixels& pixels) {
  TextureHandle texture = MakeTexture(pixels);
  if (!texture) return Engine::kNoTexture;
  const TextureId id = nextTexture_++;
  textures_.emplace(id, std::move(texture));
  return id;
}

SDL_Texture* SdlRenderer::FindTexture(TextureId id) {
  if (auto found = textures_.find(id); found != textures_.end()) return found->second.get();
  auto waiting = deferred_.find(id);
  if (waiting == deferred_.end()) return nullptr;
  return AddDeferred(id, ReadPicture(waiting->second));
}

SDL_Texture* SdlRenderer::AddDeferred(TextureId id, const Pixels& pixels) {
  auto waiting = deferred_.find(id);
  if (waiting == deferred_.end()) return nullptr;
  const std::string path = std::move(waiting->second);
  deferred_.erase(waiting);
  if (!pixels.error.empty()) {
    Engine::Log::Error("Cannot load picture {}: {}", path, pixels.error);
    return nullptr;
  }
  TextureHandle texture = MakeTexture(pixels);
  if (!texture) return nullptr;
  return textures_.emplace(id, std::move(texture)).first->second.get();
}

void SdlRenderer::ReadPicturesOf(const Engine::DrawList& list) {
  struct Read {
    TextureId id;
    std::string path;
    Pixels pixels;
    SDL_Thread* thread = nullptr;
  };
  std::vector<Read> reads;
  for (const Engine::DrawBatch& batch : list.batches) {
    auto waiting = deferred_.find(batch.texture);
    if (waiting == deferred_.end()) continue;
    if (std::none_of(reads.begin(), reads.end(),
                     [&](const Read& read) { return read.id == batch.texture; }))
      reads.push_back({waiting->first, waiting->second, {}});
  }
  if (reads.size() < 2) return;  // the draw reads a single picture itself
  // Each file is decoded on a thread of its own and the textures are made here, in draw order,
  // so the wait is that of the largest file rather than of them all. SDL's threads, unlike the
  // standard library's, free what SDL keeps for a thread (its error message) when they end.
  auto readOnThread = [](void* data) {
    auto* read = static_cast<Read*>(data);
    read->pixels = ReadPicture(read->path);
    return 0;
  };
  for (std::size_t i = 1; i < reads.size(); ++i)
    reads[i].thread = SDL_CreateThread(readOnThread, "picture", &reads[i]);
  for (std::size_t i = 0; i < reads.size(); ++i) {
    Read& read = reads[i];
    if (read.thread) {
      SDL_WaitThread(read.thread, nullptr);
    } else {
      read.pixels = ReadPicture(read.path);  // the first one, or one that found no thread
    }
    AddDeferred(read.id, read.pixels);
  }
}

TextureHandle SdlRenderer::MakeTexture(const Pixels& pixels) {
  const int width = pixels.width, height = pixels.height;
  TextureHandle texture(
      SDL_CreateTexture(renderer_.get(), kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) {
    Engine::Log::Error("Cannot create a {}x{} texture: {}", width, height, SDL_GetError());
    return texture;
  }
  SDL_UpdateTexture(texture.get(), nullptr, pixels.rgba.data(), pixels.pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void SdlRenderer::UpdateTexture(TextureId id, int x, int y, int width, int height,
                                std::span<const std::uint8_t> rgba) {
  SDL_Texture* found = FindTexture(id);
  const auto bytes = static_cast<std::size_t>(width) * height * kBytesPerPixel;
  if (!found || width <= 0 || height <= 0 || rgba.size() < bytes) {
    Engine::Log::Error("Bad update of texture {}: {}x{} with {} bytes", id, width, height,
                       rgba.size());
    return;
  }
  std::vector<std::uint8_t> bled(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(bytes));
  BleedIntoTransparent(bled, width, height, width * kBytesPerPixel);
  const SDL_Rect rect{x, y, width, height};
  if (SDL_UpdateTexture(found, &rect, bled.data(), width * kBytesPerPixel) != 0) {
    Engine::Log::Error("Cannot update texture {}: {}", id, SDL_GetError());
  }
}

void SdlRenderer::DestroyTexture(TextureId id) {
  textures_.erase(id);
  deferred_.erase(id);
}

void SdlRenderer::Render(const Engine::DrawList& list) {
  if (!deferred_.empty()) ReadPicturesOf(list);
  DrawFrame(list);
  lastFrame_ = list;
  hasFrame_ = true;
  presented_ = false;
  // A window reads one waiting picture a frame, in the order they were loaded; a surface is
  // drawn only for screenshots and reads only what they show.
  if (!deferred_.empty() && SDL_RenderGetWindow(renderer_.get())) {
    const auto first =
        std::min_element(deferred_.begin(), deferred_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    FindTexture(first->first);
  }
}

void SdlRenderer::DrawFrame(const Engine::DrawList& list) {
  SDL_Renderer* r = renderer_.get();
  SDL_RenderSetViewport(r, nullptr);
  SDL_RenderSetClipRect(r, nullptr);
  const Rgba8 clear = list.clearColor;
  if (area_) {
    SDL_SetRenderDrawColor(r, marginColor_.r, marginColor_.g, marginColor_.b, kOpaque);
    SDL_RenderClear(r);
    SDL_RenderSetViewport(r, &*area_);
    // SDL_RenderClear ignores the viewport; a plain fill of the viewport clears just the area.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(r, nullptr);
  } else {
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(r);
  }
  for (const Engine::DrawBatch& batch : list.batches) DrawBatch(list, batch);
  SDL_RenderSetClipRect(r, nullptr);
}

void SdlRenderer::DrawBatch(const Engine::DrawList& list, const Engine::DrawBatch& batch) {
  const std::size_t first = batch.firstIndex;
  const std::size_t count = batch.indexCount;
  if (count == 0) return;
  if (first + count > list.indices.size() || count % kTriangle != 0) {
    return WarnOnce("a batch reaches past the index list");
  }
  // Batches own contiguous runs of vertices; handing SDL only that run keeps a frame's cost
  // linear in its size, so the indices are rebased onto it.
  const auto run = std::span(list.indices).subspan(first, count);
  const auto [low, high] = std::minmax_element(run.begin(), run.end());
  if (*low < 0 || static_cast<std::size_t>(*high) >= list.vertices.size()) {
    return WarnOnce("a batch indexes past the vertex list");
  }
  rebasedIndices_.resize(count);
  std::transform(run.begin(), run.end(), rebasedIndices_.begin(),
                 [base = *low](std::int32_t i) { return i - base; });

  SDL_Texture* texture = nullptr;
  if (batch.texture != Engine::kNoTexture) {
    texture = FindTexture(batch.texture);
    if (!texture) return WarnOnce("a batch uses a texture that does not exist");
    SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
  } else if (batch.blend == BlendMode::Additive && white_) {
    texture = white_.get();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), ToSdl(batch.blend));
  }
  const Engine::ClipRect& clip = batch.clip;
  if (clip.width >= 0 && (clip.width == 0 || clip.height <= 0)) return;  // clipped away whole
  const SDL_Rect clipRect{clip.x, clip.y, clip.width, clip.height};
  SDL_RenderSetClipRect(renderer_.get(), clip.width < 0 ? nullptr : &clipRect);

  const Vertex* v = &list.vertices[static_cast<std::size_t>(*low)];
  const int stride = sizeof(Vertex);
  SDL_RenderGeometryRaw(renderer_.get(), texture, &v->position.x, stride,
                        reinterpret_cast<const SDL_Color*>(&v->color), stride, &v->uv.x, stride,
                        *high - *low + 1, rebasedIndices_.data(), static_cast<int>(count),
                        sizeof(int));
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  if (hasFrame_ && presented_) DrawFrame(lastFrame_);
  const ImageSize size = OutputSize();
  SurfaceHandle shot(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, kTextureFormat));
  if (!shot ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, kTextureFormat, shot->pixels, shot->pitch)) {
    Engine::Log::Error("Cannot read back the frame: {}", SDL_GetError());
    return false;
  }
  // A screenshot is an opaque picture whatever the target kept in its alpha channel.
  auto* pixels = static_cast<std::uint8_t*>(shot->pixels);
  for (int y = 0; y < shot->h; ++y) {
    for (int x = 0; x < shot->w; ++x) pixels[y * shot->pitch + x * kBytesPerPixel + 3] = kOpaque;
  }
  if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
    Engine::Log::Error("Cannot write screenshot {}: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

void SdlRenderer::WarnOnce(const char* what) {
  if (warned_) return;
  warned_ = true;
  Engine::Log::Error("Draw list skipped in part: {}", what);
}

}  // namespace Palvenor::Platform
