/*
 * Keeps integers and strings by key in memory and saves them as one JSON object, replacing the
 * file by renames so that a crash leaves a whole generation to load. Setters only mark the store
 * unsaved; Flush, meant to be called once a frame, does the writing and spaces out its retries
 * after a failure. A write goes to F.tmp, F becomes F.bak, and F.tmp becomes F. Values of other
 * JSON kinds are carried along unread, and damaged files are moved aside before anything is
 * written.
 */
#include "engine/store/key_value_store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace Palvenor::Engine {
namespace fs = std::filesystem;
namespace {

constexpr int kJsonIndent = 1;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file).concat(suffix);
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// Gives nothing when the file cannot be opened or read, which LoadFrom treats like damage.
std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

// Writes and fsyncs a new file, so that a rename can publish it whole.
bool WriteDurably(const fs::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Cannot create {}: {}", path.string(), ErrnoText());
    return false;
  }
  bool ok = true;
  while (ok && !text.empty()) {
    const auto written = ::write(fd, text.data(), text.size());
    // A signal may interrupt the call before anything is written; that is no failure. A short
    // write just goes round again with the rest.
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) text.remove_prefix(static_cast<std::size_t>(written));
  }
  ok = ok && ::fsync(fd) == 0;
  // Logged before close, which may change errno.
  if (!ok) Log::Error("Cannot write {}: {}", path.string(), ErrnoText());
  // Closing can also report a failed write, but it is logged only when no earlier error was.
  if (::close(fd) != 0 && ok) {
    Log::Error("Cannot write {}: {}", path.string(), ErrnoText());
    ok = false;
  }
  return ok;
}

// A rename is durable only once the folder that holds the names is synced.
bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool ok = fd >= 0 && ::fsync(fd) == 0;
  if (!ok) Log::Error("Cannot sync the folder {}: {}", folder.string(), ErrnoText());
  if (fd >= 0) ::close(fd);
  return ok;
}

bool Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) Log::Error("Cannot rename {} to {}: {}", from.string(), to.string(), error.message());
  return !error;
}

fs::path FreeDamagedName(const fs::path& file) {
  // Counts up to the first free number, so earlier damaged files are kept: with .damaged-1 taken,
  // the next is .damaged-2.
  for (int n = 1;; ++n) {
    auto candidate = WithSuffix(file, ".damaged-" + std::to_string(n));
    std::error_code error;
    // An unreadable folder ends the search too: the rename then fails for the same reason.
    if (!fs::exists(candidate, error)) return candidate;
  }
}

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) {
  Load();
}

KeyValueStore::~KeyValueStore() {
  // A last attempt that ignores any retry wait; if it fails, the changes are lost with the store.
  if (file_ && unsaved_) Write();
}

void KeyValueStore::ForEach(const std::function<void(std::string_view, const std::int64_t*,
                                                     const std::string*)>& visit) const {
  // Exactly one of the two pointers is set in each call, and kept JSON is not visited. The
  // callback must not add or delete keys while the loop runs.
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) visit(key, i, nullptr);
    if (const auto* t = std::get_if<std::string>(&value)) visit(key, nullptr, t);
  }
}

std::int64_t KeyValueStore::GetInt(std::string_view key, std::int64_t fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const auto* value = std::get_if<std::int64_t>(&found->second);
  // A value of the other type gives the fallback; nothing is converted.
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  const auto* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  const auto found = values_.find(key);
  // Kept JSON counts as absent, in line with GetInt and GetString, though setting or deleting its
  // key does replace or remove it.
  return found != values_.end() && !std::holds_alternative<KeptJson>(found->second);
}

void KeyValueStore::SetInt(std::string_view key, std::int64_t value) {
  Change(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Change(key, std::string(value));
}

void KeyValueStore::Change(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  unsaved_ = true;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  unsaved_ = true;
}

void KeyValueStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  unsaved_ = true;
}

void KeyValueStore::Save() {
  // Writes nothing itself: it ends a retry wait, so that the next Flush writes if there are
  // changes.
  framesToWait_ = 0;
}

void KeyValueStore::Flush() {
  if (!unsaved_) return;
  // A store without a file lives in memory only, so there is nothing to retry.
  if (!file_) {
    unsaved_ = false;
    return;
  }
  // A wait of 5 lets five calls pass, and the sixth writes.
  if (framesToWait_ > 0) {
    --framesToWait_;
    return;
  }
  if (!Write()) {
    NoteFailedWrite();
    return;
  }
  unsaved_ = false;
  retryFrames_ = kFirstRetryFrames;
}

void KeyValueStore::NoteFailedWrite() {
  Log::Error("The saved game could not be written; trying again in {} frames", retryFrames_);
  framesToWait_ = retryFrames_;
  // The wait doubles with each failure up to the limit; a successful write in Flush sets it back.
  retryFrames_ = std::min(retryFrames_ * 2, kMaxRetryFrames);
}

// A stray F.tmp is a write that never finished: the file it was to replace is still whole.
// Without F (a crash between the two renames of a write) F.bak is the last whole generation.
void KeyValueStore::Load() {
  std::error_code error;
  fs::remove(WithSuffix(*file_, ".tmp"), error);
  // The main file comes first, and the backup is read only when that is missing or damaged. With
  // neither usable the store starts empty.
  for (const auto& candidate : {*file_, WithSuffix(*file_, ".bak")}) {
    if (!fs::exists(candidate, error)) continue;
    if (LoadFrom(candidate)) {
      // Restored from the backup: write the main file again at the first chance.
      unsaved_ = candidate != *file_;
      if (unsaved_) Log::Warning("The saved game was restored from {}", candidate.string());
      break;
    }
    Log::Error("The saved game {} is damaged; it is set aside", candidate.string());
    damaged_.push_back(candidate);
  }
  // A failure here is not final: names still in damaged_ are tried again by Write, which refuses
  // to go on until they are moved.
  SetAsideDamaged();
}

bool KeyValueStore::LoadFrom(const fs::path& path) {
  const auto text = ReadWhole(path);
  if (!text) return false;
  // With exceptions off, bad text gives a discarded value, which is not an object. The old values
  // are cleared only after this test.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) return false;
  values_.clear();
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer() &&
               !(value.is_number_unsigned() &&
                 value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())) {
      values_.emplace(key, value.get<std::int64_t>());
    } else {
      values_.emplace(key, KeptJson{value.dump()});
    }
  }
  return true;
}

// A damaged file is kept for a human to look at; the store never writes over it.
bool KeyValueStore::SetAsideDamaged() {
  if (!file_) return false;
  while (!damaged_.empty()) {
    // The name is taken off the list only after its rename succeeded, so that a later call resumes
    // with the same file.
    if (!Rename(damaged_.back(), FreeDamagedName(*file_))) return false;
    damaged_.pop_back();
  }
  return true;
}

bool KeyValueStore::Write() {
  if (!file_) return false;
  // A bare file name has no parent path, but the folder must be opened for syncing, so the current
  // one is named.
  const auto folder = file_->parent_path().empty() ? fs::path(".") : file_->parent_path();
  const auto temporary = WithSuffix(*file_, ".tmp");
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    Log::Error("Cannot create the folder {}: {}", folder.string(), error.message());
    return false;
  }
  // Must come before the renames below, or a damaged main file would replace a good backup.
  if (!SetAsideDamaged()) return false;
  if (!WriteDurably(temporary, Serialize())) {
    fs::remove(temporary, error);
    return false;
  }
  // The current file becomes the backup; between the two renames only F.bak and F.tmp exist,
  // which Load reads as the old generation.
  if (fs::exists(*file_, error) && !Rename(*file_, WithSuffix(*file_, ".bak"))) return false;
  // If only the sync fails, the new file is already in place; Flush still counts a failure and
  // writes it again later.
  return Rename(temporary, *file_) && SyncFolder(folder);
}

std::string KeyValueStore::Serialize() const {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      json[key] = *number;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      json[key] = *text;
    } else {
      // The text came from dump in LoadFrom, so it parses again and the value is saved unchanged.
      json[key] = nlohmann::json::parse(std::get<KeptJson>(value).text);
    }
  }
  // Text that is not valid UTF-8 is written with replacement characters rather than not at all.
  return json.dump(kJsonIndent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Palvenor::Engine
