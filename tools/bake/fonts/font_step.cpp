#include "fonts/font_step.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <optional>

namespace bake {

namespace {

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes `bytes` to `target` unless it holds them already; true when it wrote.
bool Update(const std::filesystem::path& target, const std::string& bytes) {
  if (ReadAll(target) == bytes) return false;
  std::filesystem::path temporary = target;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
  }
  // A rename, so a game that reads the folder meanwhile sees the old file or the new one, never half.
  std::filesystem::rename(temporary, target);
  return true;
}

}  // namespace

FontCopyResult CopyFonts(std::span<const clay::FontFile> fonts, const std::filesystem::path& out) {
  FontCopyResult result;
  const std::filesystem::path folder = out / "fonts";
  std::filesystem::create_directories(folder);
  for (const clay::FontFile& font : fonts) {
    std::optional<std::string> bytes = ReadAll(std::string(font.systemPath));
    if (!bytes || bytes->empty()) {
      result.errors.push_back(
          fmt::format("font '{}': {} is missing; install the Debian package {} (it is in "
                      "scripts/packages.txt)",
                      font.name, font.systemPath, font.package));
      continue;
    }
    try {
      bool wrote = Update(folder / std::string(font.file), *bytes);
      // The fonts' licences ask to travel with them; images without documentation have none to copy.
      if (std::optional<std::string> licence =
              ReadAll(fmt::format("/usr/share/doc/{}/copyright", font.package)))
        Update(folder / fmt::format("{}.copyright", font.package), *licence);
      (wrote ? result.copied : result.upToDate) += 1;
    } catch (const std::exception& e) {
      result.errors.push_back(fmt::format("font '{}': {}", font.name, e.what()));
    }
  }
  return result;
}

StepKind FontStep() {
  return {"fonts", "fonts",
          [](const std::filesystem::path&, const std::filesystem::path& out, int, const std::string& only,
             std::string& note) {
            if (!only.empty() && !std::string_view("fonts").starts_with(only) && !only.starts_with("fonts")) {
              note = "skipped";
              return std::vector<std::string>{};
            }
            FontCopyResult r = CopyFonts(clay::GameFonts(), out);
            note = fmt::format("{} fonts copied, {} up to date", r.copied, r.upToDate);
            return r.errors;
          }};
}

}  // namespace bake
