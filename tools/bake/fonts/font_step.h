#pragma once
// The fonts step: copies the game's fonts from their system packages into <out>/fonts/, with each
// package's licence beside them, so the game finds its fonts in its own content on any machine.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/text/font_library.h"
#include "jobs/job.h"

namespace bake {

struct FontCopyResult {
  int copied = 0, upToDate = 0;
  std::vector<std::string> errors;  // each names the file and the package to install
};

/// Copies each font (and its package's licence, where the system keeps one) into `out`/fonts/ when the
/// copy there is missing or differs.
FontCopyResult CopyFonts(std::span<const clay::FontFile> fonts, const std::filesystem::path& out);

/// The step that bakes the game's fonts; it runs when the content has a "fonts" folder.
StepKind FontStep();

}  // namespace bake
