#pragma once
// Renders a score through the sound font, ready to loop or to play once.
#include <filesystem>

#include "score.h"
#include "wave.h"

namespace Pantrovia::SoundBake {

constexpr int kMusicRate = 44100;

/// A looping piece is exactly the score's length: the sound that rings past the end (releases, reverb)
/// is added onto the start, so the last sample runs into the first as if the piece went on.
/// A piece played once keeps its ringing tail and fades out at the end of it.
Wave RenderMusic(const Score& score, const std::filesystem::path& soundFont);

}  // namespace Pantrovia::SoundBake
