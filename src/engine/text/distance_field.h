#pragma once
// Signed-distance fields from anti-aliased coverage: the coverage of each edge pixel places the edge
// inside it, and an exact Euclidean distance transform spreads that outwards and inwards. It matches the
// outline-exact field closely at a few microseconds a glyph, where FreeType's own distance renderers
// take milliseconds.
#include <cstdint>
#include <vector>

namespace clay {

/// The field of a `width` x `height` coverage bitmap (rows from the top, `pitch` bytes apart), padded by
/// `spread` pixels on every side: 128 on the edge, 128 / spread a pixel more inside, less outside.
std::vector<uint8_t> DistanceField(const uint8_t* coverage, int width, int height, int pitch, int spread);

}  // namespace clay
