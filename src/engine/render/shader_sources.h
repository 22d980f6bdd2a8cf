#pragma once
// Internal: the GLSL ES 3.00 sources of the engine's shaders. Each program is the version line, the
// variant's #defines, then these pieces.
namespace clay::render::glsl {

/// Vertex inputs, deformation (blend shapes, skinning) and the instance's world transform.
extern const char* const kVertexCommon;
/// The clay light of the look: wrapped warm key, sky/ground ambient, tinted occlusion, rim, highlight.
extern const char* const kClayLight;
/// Value noise over a mesh's own space, for the food shaders' blotches (both stages, food variants only).
extern const char* const kFoodNoise;
/// Shadow-map sampling with 1, 4 or 12 taps and the soft shoulder that maps light to the screen.
extern const char* const kFragmentCommon;

extern const char* const kClayVertex;
extern const char* const kClayFragment;
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
/// Signed-distance text: the face, an outline and a soft edge from one distance in `_MainTex` alpha.
extern const char* const kTextFragment;
/// A draining liquid bar with a running ripple at its front (the canvas's UI/Wave).
extern const char* const kWaveFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// A full-screen triangle drawn without buffers; post effects supply only a fragment shader that reads
/// `_MainTex` at `vUv` (and `uTexel`, one pixel in texture units).
extern const char* const kFullscreenVertex;
extern const char* const kCopyFragment;
extern const char* const kFxaaFragment;

}  // namespace clay::render::glsl
