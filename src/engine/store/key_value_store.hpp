#pragma once
// The player's saved state: one flat JSON object of integers and strings, kept in memory and
// written whole at the end of any frame that changed it, so that a frame's writes land together
// and a crash at any instant leaves either the old or the new file on disk.
//
// Files beside the store file F: F.tmp while a write is under way, F.bak the previous generation,
// F.damaged-N a file that could not be read, set aside for a human and never overwritten.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Palvenor::Engine {

class KeyValueStore {
 public:
  // Frames to wait before trying again after a failed write; doubled after each failure.
  static constexpr int kFirstRetryFrames = 60;
  static constexpr int kMaxRetryFrames = 60 * 60;

  // A store in memory only: nothing is read or written.
  KeyValueStore();
  // Loads the file, or its backup when the file is missing or damaged.
  explicit KeyValueStore(std::filesystem::path file);
  // Writes what the last frame left unsaved, so that quitting loses nothing.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // A missing key, or a value of the other type, reads as the fallback.
  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // True for a key holding an integer or a string.
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, std::int64_t value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Asks for the changes to be written at the end of this frame even while a failed write is
  // waiting to be tried again. It never writes by itself: Flush does, once per frame.
  void Save();
  // Called by the frame loop at the end of every frame: writes the file when something changed
  // (temporary file, fsync, rename over, fsync the folder). A failed write is logged and tried
  // again some frames later; the values stay in memory meanwhile.
  void Flush();
  bool HasUnsavedChanges() const { return unsaved_; }

  // Every integer and string held, in key order (for tools that show the store).
  void ForEach(const std::function<void(std::string_view key, const std::int64_t* integer,
                                        const std::string* text)>& visit) const;

 private:
  // A value of another kind found in the file (a float, a list, an object): it reads as missing
  // but is written back as it was, so a newer version's data survives an older one.
  struct KeptJson {
    std::string text;
    bool operator==(const KeptJson&) const = default;
  };
  using Value = std::variant<std::int64_t, std::string, KeptJson>;

  void Load();
  bool LoadFrom(const std::filesystem::path& path);
  bool SetAsideDamaged();
  bool Write();
  std::string Serialize() const;
  void Change(std::string_view key, Value value);
  void NoteFailedWrite();

  std::optional<std::filesystem::path> file_;
  std::map<std::string, Value, std::less<>> values_;
  std::vector<std::filesystem::path> damaged_;  // still to be set aside before the next write
  bool unsaved_ = false;
  int framesToWait_ = 0;
  int retryFrames_ = kFirstRetryFrames;
};

}  // namespace Palvenor::Engine
