#pragma once
// Owning handles for the C objects of SDL and its companion libraries, so that every exit path
// frees them in the right order.

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace Palvenor::Platform {

template <class T, void (*Free)(T*)>
struct SdlDeleter {
  void operator()(T* p) const {
    if (p) Free(p);
  }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter<SDL_Window, SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_Texture, SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_Surface, SDL_FreeSurface>>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter<TTF_Font, TTF_CloseFont>>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_Chunk, Mix_FreeChunk>>;

// Holds SDL subsystems initialised for the lifetime of an object; SDL counts them, so several
// holders of the same subsystem nest correctly.
class SdlSubsystems {
 public:
  // Returns false (and leaves nothing initialised) when SDL cannot start them.
  bool Init(Uint32 flags) {
    if (SDL_InitSubSystem(flags) != 0) return false;
    flags_ = flags;
    return true;
  }
  SdlSubsystems() = default;
  SdlSubsystems(const SdlSubsystems&) = delete;
  SdlSubsystems& operator=(const SdlSubsystems&) = delete;
  // The last holder also lets SDL free what it keeps for the whole process (its D-Bus
  // connection among them), so a finished run leaves nothing behind.
  ~SdlSubsystems() {
    if (!flags_) return;
    SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

 private:
  Uint32 flags_ = 0;
};

}  // namespace Palvenor::Platform
