/*
 * Makes a uniquely named folder on construction, lets a test write, read and list files in it by
 * relative name, and deletes it with all its contents on destruction.
 */
#pragma once
// A fresh folder under the system's temporary folder for one test, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace Palvenor::Engine::Testing {

class TempFolder {
 public:
  TempFolder() {
    // The call below replaces the six X characters in place, so it needs a string of its own that
    // can be modified.
    std::string pattern = (std::filesystem::temp_directory_path() / "lumiradel-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same folder a second time, or while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void Write(const std::string& name, const std::string& text) const {
    // Creates the subfolders in a name such as builtin/sounds/Button.wav; existing ones are left
    // as they are.
    std::filesystem::create_directories((path_ / name).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when Write
    // returns.
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The names of the files directly in the folder.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace Palvenor::Engine::Testing
