// Any bytes as the saved game: the store loads them or sets the file aside, never fails, and
// what it then writes loads back to the same values.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/store/key_value_store.hpp"

using namespace Palvenor;
namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string>;

Values Read(const Engine::KeyValueStore& store) {
  Values values;
  store.ForEach([&](std::string_view key, const std::int64_t* number, const std::string* text) {
    values[std::string(key)] = number ? "i" + std::to_string(*number) : "s" + *text;
    // The game reads claimed steps and shown tutorials from lists kept as text.
    if (text) (void)Engine::ParseIntList(*text);
  });
  return values;
}

const fs::path& Folder() {
  static const fs::path folder = [] {
    // In memory where the system has it: every write of the store is synced to disk.
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    auto path = base / ("lumiradel-store-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetErrorListener([](const std::string&) {});
  Engine::Log::SetMinimumLevel(Engine::Log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path file = Folder() / "store.json";
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Values loaded;
  {
    Engine::KeyValueStore store(file);
    loaded = Read(store);
    store.SetInt("next_level", 2);
    store.SetString("Tutorial_CrossHelperTutorial", "completed");
    store.Flush();
    loaded["next_level"] = "i2";
    loaded["Tutorial_CrossHelperTutorial"] = "scompleted";
  }
  Engine::KeyValueStore again(file);
  if (Read(again) != loaded) __builtin_trap();
  return 0;
}
