#pragma once
// The fonts step: copies the game's fonts from their system packages into <out>/fonts/, with each
// package's licence beside them, so the game finds its fonts in its own content on any machine. A font
// marked as a subset (the Chinese one, most of the fonts' size) keeps only the characters of the game's
// texts: every file of the content, and the folders that the content's fonts/texts.txt names.
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/text/font_library.h"
#include "jobs/job.h"

namespace bake {

struct FontCopyResult {
  int copied = 0, upToDate = 0;
  int subsetCharacters = 0;         // the characters the subset fonts keep, over all of them
  std::vector<std::string> errors;  // each names the file and the package to install
};

/// The characters of the game's texts: those of every text file below `content` and below the folders
/// (relative to it) that `content`/fonts/texts.txt lists, one a line.
std::set<char32_t> TextCharacters(const std::filesystem::path& content);

/// Copies each font (and its package's licence, where the system keeps one) into `out`/fonts/ when the
/// copy there is missing or differs, a subset font cut to `texts` and the few ranges every text may
/// take (ASCII, Latin-1, punctuation, full-width forms); an error names a character the cut lost. Other
/// files in that folder, left by an earlier bake, go.
FontCopyResult CopyFonts(std::span<const clay::FontFile> fonts, const std::filesystem::path& out,
                         const std::set<char32_t>& texts = {});

/// The step that bakes the game's fonts; it runs when the content has a "fonts" folder.
StepKind FontStep();

}  // namespace bake
