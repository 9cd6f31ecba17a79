/*
 * Helpers shared by the platform tests: running a program, comparing surfaces, writing a silent
 * WAV file, adding rectangles to a draw list, and a small app with predictable drawing. The app
 * makes its textures once in the constructor; after that Frame changes its state from the input
 * and Draw turns that state into rectangles.
 */
#include "test_support.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

// POSIX leaves this declaration to the program; the child gets the same environment through it.
extern char** environ;

namespace Palvenor::Platform::Testing {

int RunProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  // These pointers lead into args, which is this function's own copy and lives until the child has
  // been started.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // Looks the program up in PATH and returns an error number, so anything but 0 means that no
  // child exists to wait for.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A child killed by a signal also gives -1, which no exit status (0 to 255) can be mistaken for.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Walks the size of a, so b must be at least as large and a must not be empty. 16 differing pixels
// of 64x64 give 16 / 4096, about 0.004.
double ShareOfDifferentPixels(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  int different = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      different += !Close(PixelAt(a, x, y), PixelAt(b, x, y), tolerance);
  return static_cast<double>(different) / (a->w * a->h);
}

namespace {
constexpr int kGlyphPixels = 48;
constexpr Rgba8 kPictureLeft{40, 200, 90, 255};
constexpr Rgba8 kPictureRight{90, 120, 240, 255};
constexpr int kPictureWidth = 80;
constexpr int kPictureHeight = 40;

void PutLittle(std::ofstream& out, std::uint32_t value, int bytes) {
  // Lowest byte first, as WAV wants it: 44100 is 0xAC44 and is written as 44 AC.
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

void WriteWav(const std::string& path, int rate, int channels, double seconds) {
  const int blockAlign = channels * 2;
  // Whole sample frames are counted before multiplying, so the data never ends inside a frame: 0.5
  // s of stereo at 44100 is 22050 * 4 = 88200 bytes.
  const auto dataBytes = static_cast<std::uint32_t>(seconds * rate) * blockAlign;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The bytes that follow this field: 4 for the form name, 24 for the format chunk, 8 for the data
  // header, then the samples.
  PutLittle(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);  // PCM
  PutLittle(out, static_cast<std::uint32_t>(channels), 2);
  PutLittle(out, static_cast<std::uint32_t>(rate), 4);
  PutLittle(out, static_cast<std::uint32_t>(rate * blockAlign), 4);
  PutLittle(out, static_cast<std::uint32_t>(blockAlign), 2);
  PutLittle(out, 16, 2);
  out.write("data", 4);
  PutLittle(out, dataBytes, 4);
  const std::vector<char> silence(dataBytes, 0);
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

void AddRect(Engine::DrawList& list, float x, float y, float w, float h, Rgba8 color,
             Engine::TextureId texture, Engine::ClipRect clip, Engine::BlendMode blend) {
  // Corners run clockwise from the top left, and the texture coordinates stretch the whole texture
  // over the rectangle.
  const Engine::Vertex quad[4] = {{{x, y}, color, {0, 0}},
                                  {{x + w, y}, color, {1, 0}},
                                  {{x + w, y + h}, color, {1, 1}},
                                  {{x, y + h}, color, {0, 1}}};
  list.AddQuad(texture, clip, blend, quad);
}

MarkerApp::MarkerApp(Engine::DeviceServices services, const std::string& clickSound)
    : services_(services) {
  std::vector<std::uint8_t> picture;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const Rgba8 c = x < kPictureWidth / 2 ? kPictureLeft : kPictureRight;
      picture.insert(picture.end(), {c.r, c.g, c.b, c.a});
    }
  }
  picture_ = services_.renderer->CreateTexture(kPictureWidth, kPictureHeight, picture);
  click_ = services_.audio->LoadSound(clickSound);
  const auto font = services_.fonts->OpenFont(LUMIRADEL_TEST_FONT);
  if (font) {
    if (auto glyph = services_.fonts->RenderGlyph(*font, kGlyphPixels, 0, U'L')) {
      glyphBitmap_ = *glyph;
      std::vector<std::uint8_t> rgba;
      // White with the coverage as alpha, so the glyph's edges blend and a vertex colour could
      // tint it.
      for (std::uint8_t coverage : glyph->coverage)
        rgba.insert(rgba.end(), {255, 255, 255, coverage});
      glyph_ = services_.renderer->CreateTexture(glyph->width, glyph->height, rgba);
    }
  }
}

void MarkerApp::Frame(double deltaSeconds, const Engine::InputFrame& input) {
  ++frames;
  elapsed += deltaSeconds;
  if (input.pressed) {
    marker = input.pointer;
    if (click_) services_.audio->Play(*click_, 1, false);
  }
  if (input.back) services_.device->OpenUrl("https://example.org/lumiradel");
  // A negative quitAfterRelease_ switches this off.
  if (input.released && quitAfterRelease_ >= 0) quitAfter_ = quitAfterRelease_;
  // The frame of the release is not counted: with quitAfterRelease_ at 3, the three frames without
  // a release after it bring the count to 0.
  if (quitAfter_ > 0 && !input.released) --quitAfter_;
}

void MarkerApp::Draw(Engine::DrawList& list, Engine::ImageSize output) {
  list.clearColor = kField;
  const auto width = static_cast<float>(output.width);
  AddRect(list, 0, 0, width, 40, kBar);
  // Pictures are drawn one texel a pixel, where software and hardware sampling agree.
  AddRect(list, 20, 60, kPictureWidth, kPictureHeight, {255, 255, 255, 255}, picture_);
  // Without a font or glyph the texture was never made, and the rest is drawn without it.
  if (glyph_ != Engine::kNoTexture) {
    AddRect(list, 20, 160, static_cast<float>(glyphBitmap_.width),
            static_cast<float>(glyphBitmap_.height), {255, 255, 255, 255}, glyph_);
  }
  if (marker) {
    // The marker is centred on the last press and stays there until the next one.
    const float half = kMarkerSize / 2.0f;
    AddRect(list, marker->x - half, marker->y - half, kMarkerSize, kMarkerSize, kMarker);
  }
}

}  // namespace Palvenor::Platform::Testing
