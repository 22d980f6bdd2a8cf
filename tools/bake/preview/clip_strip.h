#pragma once
// --show ASSET OUT.png --clip NAME: a strip of frames of one animation on a skinned model, played
// through the game's Animator, so what the strip shows is what the game will do.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/mesh_data.h"

namespace bake {

/// Draws `frames` evenly spaced moments of the clip (an asset path, or a name among cast/clips) side by
/// side and returns the RGBA pixels, top row first, with their size. Throws naming a missing clip.
std::vector<uint8_t> DrawClipStrip(const clay::MeshData& mesh, const std::filesystem::path& content,
                                   const std::string& clip, int frames, int& width, int& height);

}  // namespace bake
