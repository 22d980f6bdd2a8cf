#include "engine/render/draw_states.h"

#include "engine/render/texture.h"

namespace clay::render {

namespace {
bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }
}  // namespace

StateKey& StateKey::AddTexture(const Texture* texture) {
  // No texture: the renderer's white one, one texel, nearest and repeating.
  if (texture == nullptr) return Add(0x77);
  return Add(uint64_t(texture->Filter()) | uint64_t(texture->Wrap()) << 4 |
             uint64_t(PowerOfTwo(texture->Width())) << 8 | uint64_t(PowerOfTwo(texture->Height())) << 9);
}

}  // namespace clay::render
