#pragma once
// Internal: the drawing states the renderer has drawn with so far. A graphics library may build code of
// its own for each new combination of program, blending, culling, vertex layout, kinds of textures and
// target formats the first time a draw meets it; on the software rasteriser that takes tens of
// milliseconds on the drawing thread. A frame counts the states it met first and times their draws, so a
// long frame names its cause, and a warm-up can meet a scene's states before the scene shows.
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace clay::render {

class Texture;

/// A state's identity, mixed from its parts.
class StateKey {
 public:
  StateKey& Add(uint64_t part) {
    _value ^= part + 0x9e3779b97f4a7c15ull + (_value << 6) + (_value >> 2);
    return *this;
  }
  /// A sampled texture's kind: its filtering, wrapping and whether each side is a power of two.
  StateKey& AddTexture(const Texture* texture);
  uint64_t Value() const { return _value; }

 private:
  uint64_t _value = 1469598103934665603ull;
};

/// What a pass draws into, for telling states apart: the formats of its buffers.
enum class TargetKind : uint8_t {
  ColorDepth = 1,  // colour RGBA8 with depth and stencil: the screen's buffers and render textures
  ShadowDepth,     // depth alone: the shadow maps
  ColorOnly,       // colour RGBA8 alone: post passes and image effects' temporaries
};

class DrawStates {
 public:
  /// Whether `key` is met for the first time (then remembered).
  bool Meet(const StateKey& key) { return _seen.insert(key.Value()).second; }
  size_t Known() const { return _seen.size(); }

  /// Runs `draw`, a draw call in state `key`, and times it: a first meeting is counted, and the frame's
  /// slowest first meeting and slowest draw of any kind are described by `describe()`.
  template <class Draw, class Describe>
  void Drawing(const StateKey& key, Draw&& draw, Describe&& describe) {
    bool first = Meet(key);
    auto start = std::chrono::steady_clock::now();
    draw();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > slowestDrawMs) {
      slowestDrawMs = ms;
      // Described only where it may explain a long frame.
      slowestDraw = ms >= kDescribedDrawMs ? describe() : std::string();
    }
    if (!first) return;
    ++met;
    metMs += ms;
    if (ms > slowestMs) {
      slowestMs = ms;
      slowest = describe();
    }
  }

  /// The frame's first meetings and slowest draw; BeginFrame clears them.
  void BeginFrame() {
    met = 0;
    metMs = slowestMs = slowestDrawMs = 0;
    slowest.clear();
    slowestDraw.clear();
  }
  static constexpr double kDescribedDrawMs = 5;
  int met = 0;
  double metMs = 0, slowestMs = 0, slowestDrawMs = 0;
  std::string slowest, slowestDraw;

 private:
  std::unordered_set<uint64_t> _seen;
};

}  // namespace clay::render
