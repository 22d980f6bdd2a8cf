#pragma once
// Sound as an asset: lets Resources load AudioClip from ".ogg" files, built in or in bundles, where its cache
// keeps each decoded clip for as long as anything holds it.
#include <functional>
#include <string_view>

namespace clay {

/// Whether the sound at an asset path (without extension) is kept compressed and decoded as it plays.
using StreamsPredicate = std::function<bool(std::string_view path)>;

/// Registers the AudioClip loader. Clips are decoded once unless `streams` says the path is music. The clip
/// is named after the path's last part, which is also the name its plays are reported under.
void RegisterAudioClipLoader(StreamsPredicate streams = {});

}  // namespace clay
