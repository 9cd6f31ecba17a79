/*
 * Finds named resources in an ordered list of folders and reads them as text. A name is checked
 * before it touches the file system, then tried in each folder, and the first match wins. Lookups
 * report failure as an empty optional, while RequireText turns it into an exception.
 */
#include "engine/resources/resources.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Palvenor::Engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDefaultExtension = ".json";
constexpr std::string_view kBuiltInFolder = "resources";

fs::path ProgramFile() {
  std::error_code error;
  auto program = fs::read_symlink("/proc/self/exe", error);
  if (!error) return program;
  // The file name is only a placeholder: callers take the parent path, which gives the current
  // folder.
  return fs::current_path(error) / "program";
}

// Where the resources are: beside the program in a build tree, in the shared data folder once
// installed.
fs::path BuiltInFolder() {
  // For /usr/bin/game this tries /usr/bin/resources, then /usr/share/game/resources. If neither
  // exists the first is returned anyway, and lookups in it find nothing.
  const fs::path program = ProgramFile();
  fs::path beside = program.parent_path() / kBuiltInFolder;
  std::error_code error;
  if (fs::is_directory(beside, error)) return beside;
  fs::path installed =
      program.parent_path().parent_path() / "share" / program.filename() / kBuiltInFolder;
  if (fs::is_directory(installed, error)) return installed;
  return beside;
}

fs::path RelativeFile(std::string_view name) {
  fs::path file(name);
  // "levels/one" becomes "levels/one.json", while "logo.png" stays. Anything after a dot in the
  // last part counts as an extension, so "level.1" gets no ".json".
  if (!file.has_extension()) file += kDefaultExtension;
  return file;
}

}  // namespace

Resources::Resources(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

Resources Resources::Standard(std::optional<fs::path> overrideFolder) {
  std::vector<fs::path> folders;
  // Goes first so that its files hide built-in ones of the same name; names it lacks still fall
  // through to the built-in folder.
  if (overrideFolder) folders.push_back(std::move(*overrideFolder));
  folders.push_back(BuiltInFolder());
  return Resources(std::move(folders));
}

bool Resources::IsValidName(std::string_view name) {
  // The explicit length 2 keeps the null character in the set; without it the view would end at
  // the backslash.
  if (name.empty() || name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
    return false;
  }
  const fs::path path(name);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  // Refuses names that end in a slash, such as "levels/".
  if (!path.has_filename()) return false;
  for (const auto& part : path) {
    // Compares whole parts: "a/../b" is refused, "a..b" is allowed.
    if (part == "..") return false;
  }
  return true;
}

std::optional<fs::path> Resources::FindFile(std::string_view name) const {
  if (!IsValidName(name)) {
    Log::Warning("Refused the resource name \"{}\"", name);
    return std::nullopt;
  }
  const auto relative = RelativeFile(name);
  for (const auto& folder : folders_) {
    std::error_code error;
    auto candidate = folder / relative;
    // With an error code, a folder that is missing or cannot be queried counts as no match instead
    // of throwing, and the search goes on.
    if (fs::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

// Unlike FindFile, adds no default extension and refuses a bad name without logging.
std::optional<fs::path> Resources::FindFolder(std::string_view name) const {
  if (!IsValidName(name)) return std::nullopt;
  for (const auto& folder : folders_) {
    std::error_code error;
    auto candidate = folder / fs::path(std::string(name));
    if (fs::is_directory(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view name) const {
  const auto file = FindFile(name);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log::Error("Cannot read the resource {}", file->string());
    return std::nullopt;
  }
  // An empty file yields an empty string, which stays distinct from the empty optional for a
  // failure.
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::string Resources::RequireText(std::string_view name) const {
  // Checked here as well so that the exception tells a bad name from an absent resource.
  if (!IsValidName(name)) throw JsonError(fmt::format("{}: not a valid resource name", name));
  auto text = ReadText(name);
  if (!text) throw JsonError(fmt::format("{}: no such resource", name));
  return std::move(*text);
}

}  // namespace Palvenor::Engine
