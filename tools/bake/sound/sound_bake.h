#pragma once
// Bakes every sound of the game from content/sound into Ogg Vorbis clips and a list of them.
//
//   content/sound/keys.lua        every clip the game asks for, by bundle (BGM, Effect, Voice)
//   content/sound/voices.lua      speakers, and the voice lines: key, speaker, English words
//   content/sound/music/*.lua     one score a piece; the file name is the clip name
//   content/sound/effects/*.lua   tables of effect recipes by key
//   content/sound/kit/*.lua       shared Lua helpers (`require "kit.music"`)
//
// Output, below the clip folder <out>/cache/sound/clips: audio/BGM/<name>.ogg, audio/Effect/<name>.ogg,
// audio/Voice/en/<name>.ogg and audio/sound_clips.json. The bundle step packs the three folders into the
// built-in audio bundles, the only copy of the sounds that ships: nothing of them lies loose in <out>. A
// clip whose inputs did not change since the last bake is not made again (its hash lives in
// <out>/cache/sound/); the same inputs always give the same bytes.
#include <filesystem>
#include <string>
#include <vector>

namespace Pantrovia::SoundBake {

/// Below the bake's output: where the clips and their list are written (content/bundles names it too).
inline constexpr const char* kClipFolder = "cache/sound/clips";

struct ClipInfo {
  std::string bundle;  // BGM, Effect or Voice
  std::string name;    // lower case, the file name without extension
  std::string file;    // relative to the clip folder: "audio/Effect/ctxs13001.ogg"
  double seconds = 0;
  float peakDb = 0;
  float rmsDb = 0;  // gated
  size_t bytes = 0;
  bool loop = false;
  bool baked = false;  // false: it was up to date
};

struct BakeResult {
  std::vector<ClipInfo> clips;  // sorted by bundle, then name
  std::vector<std::string> errors;
  int baked = 0;
  int upToDate = 0;
  bool Ok() const { return errors.empty(); }
};

struct BakeSettings {
  int jobs = 1;
  /// Bake only clips whose name contains this (for quick iteration); the list is then not rewritten.
  std::string only;
};

/// Bakes what changed, in parallel on `jobs` threads. Errors are collected per clip (file and reason);
/// a clip that fails keeps its previous output.
BakeResult BakeSounds(const std::filesystem::path& contentDir, const std::filesystem::path& outDir,
                      const BakeSettings& settings);
inline BakeResult BakeSounds(const std::filesystem::path& contentDir, const std::filesystem::path& outDir,
                             int jobs) {
  return BakeSounds(contentDir, outDir, BakeSettings{jobs, ""});
}

}  // namespace Pantrovia::SoundBake
