#pragma once
// Ogg Vorbis in and out of memory.
#include <cstdint>
#include <string>
#include <string_view>

#include "wave.h"

namespace Pantrovia::SoundBake {

/// `quality` is libvorbisenc's VBR quality (-0.1 to 1). A fixed stream serial keeps the bytes reproducible.
std::string EncodeVorbis(const Wave& wave, float quality, uint32_t serial);
/// Throws std::runtime_error for bytes that are not an Ogg Vorbis stream.
Wave DecodeVorbis(std::string_view bytes);

}  // namespace Pantrovia::SoundBake
