#pragma once
// Where the robustness tests find the baked game and the driver program.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace RobustTest {

/// The baked content (found from the source folder or any folder above the working one); empty if none.
inline std::filesystem::path BakedContent() {
  std::vector<std::filesystem::path> roots;
  if (const char* s = std::getenv("PANTROVIA_SOURCE")) roots.push_back(s);
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    roots.push_back(p);
  for (const auto& r : roots)
    if (std::filesystem::exists(r / "build/baked/restaurant/西式餐厅内景.scene")) return r / "build/baked";
  return {};
}

/// A scratch folder of this test's own, so tests run side by side, here or in another checkout, never
/// share one; it goes when the test ends.
class Scratch {
 public:
  explicit Scratch(const std::string& name)
      : _dir(std::filesystem::temp_directory_path() /
             ("pantrovia-robust-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
  }
  ~Scratch() { std::filesystem::remove_all(_dir); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::filesystem::path& Path() const { return _dir; }
  std::string String() const { return _dir.string(); }

 private:
  std::filesystem::path _dir;
};

}  // namespace RobustTest
