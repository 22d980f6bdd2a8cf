#pragma once
// The effect synthesiser: layers of oscillators, noise, crackle, filters, envelopes, sweeps and FM,
// plus notes and drums from the sound font, all described by a recipe table.
#include <cstdint>
#include <string>

#include "lua_table.h"
#include "wave.h"

namespace Pantrovia::SoundBake {

class SoundFontSynth;

constexpr int kEffectRate = 44100;

/// Renders one recipe at kEffectRate, mono. `seed` makes its noise; the same seed gives the same samples.
/// `soundFont` is needed only by recipes with drum or note layers (pass nullptr otherwise).
/// Throws std::runtime_error naming the field for a recipe it cannot read.
Wave RenderEffect(const LuaValue& recipe, uint64_t seed, SoundFontSynth* soundFont);

/// True when a recipe has layers that play the sound font.
bool UsesSoundFont(const LuaValue& recipe);

}  // namespace Pantrovia::SoundBake
