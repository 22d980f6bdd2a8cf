#pragma once
// A material is a shader name plus named values, bound to the shader's uniforms of the same names
// (`_Color`, `_MainTex`, `_Transition`). Colours are sRGB, as the palette gives them. Copying a material
// copies its name and values: a renderer's private copy still reads as the original's name.
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>

namespace clay::render {

class Texture;

/// The engine's shaders.
namespace shader {
/// Per-vertex colour, occlusion, gloss and emission under the clay light; `_MainTex` multiplies in.
/// With an alpha or additive blend, vertex alpha times `_Color`'s alpha makes it see-through (glass).
inline constexpr const char* kClayLit = "Clay/Lit";
/// Textured and tinted, alpha-blended, no light: canvas, text, particles.
inline constexpr const char* kUnlit = "UI/Unlit";
/// Text from signed-distance glyph pages: `_MainTex` alpha holds the distance (0.5 the glyph's edge),
/// vertex colour x `_Color` fills the glyph, `_OutlineColor` rims it `_OutlineWidth` out (0..1 of the
/// field's reach) and `_Softness` (0..1) blurs the edges, for a soft shadow. Alpha-blended.
inline constexpr const char* kText = "UI/Text";
/// Food: `_Transition` 0..1 blends the vertex colours (and `_MainTex`) to the second colours (and
/// `_SecondTex`, tinted by `_Color2`), unevenly, browner where the mesh is thin or sharp; `_A` 1..0
/// darkens it and chars it in blotches towards `_BurnColor`, starting at the thin parts and edges (the
/// mesh's exposure) and spreading by a noise over its own space until all of it is charred, with a few
/// blacker blotches, deeper where `_SecondTex` is see-through;
/// a soup sets `_FactorRipe` and drives `_Factor` (0 raw, `_FactorRipe` ripe, 1 burnt).
inline constexpr const char* kFoodBlend = "Food/Blend";
/// Iron-plate food: `_Transition` 0..1 is the height, from the bottom up, below which the second
/// colouring shows; `_Edge` is the soft band's half-width as a fraction of the height.
inline constexpr const char* kFoodReveal = "Food/Reveal";
/// Food cooked on two faces (turned on a plate): the top band reaches `_Transition` (0..1 of the height)
/// down from the top, the bottom band `1 - _Transition2` up from the bottom, with `_BlendRange` as their
/// soft edge; each band shows the second colouring, charred as Food/Blend chars as its burn value (`_A`
/// top, `_B` bottom) falls from 1 to 0. The one-face food shaders char by `_A` too.
inline constexpr const char* kFoodSides = "Food/Sides";
/// Clay that grows into view: only the part where `dot(_GrowAxis.xyz, p) + _GrowAxis.w` (p in the mesh's
/// own space) lies on the `_GrowSide` side of `_Degree` shows (+1: at or below it, -1: at or above it),
/// with a warm glow `_GrowEdge` wide behind the growing edge. Moving `_Degree` builds a roof or raises a
/// tree.
inline constexpr const char* kClayGrow = "Clay/Grow";
/// Clay that wears with use: `_Transitions` 0..1 blends the vertex colours (and `_MainTex`) to the second
/// colours tinted by `_Color2` (a worn appliance's rust), lit as clay.
inline constexpr const char* kClayWear = "Clay/Wear";
/// A canvas bar of liquid that drains: it fills its rectangle from the left up to `_FillAmount` (0..1 of
/// the width; a little beyond either end shows it wholly full or empty), its front a ripple that runs at
/// `_WaveSpeed` (hundredths of a ripple a second; 0 holds it still), with a pale crest along it and a
/// glossy top. `_Aspect` is the rectangle's width over its height, which rounds its ends. Vertex colour
/// tints the liquid. Alpha-blended; draws with the graphic's own rectangle, without a sprite.
inline constexpr const char* kUIWave = "UI/Wave";
}  // namespace shader

enum class BlendMode { Opaque, Alpha, Additive };

class Material {
 public:
  explicit Material(std::string shaderName = shader::kClayLit, std::string name = {});

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& ShaderName() const { return _shader; }
  /// Changing the shader resets the blend mode to that shader's own.
  void SetShader(std::string shaderName);

  void SetFloat(const std::string& key, float value) { _floats[key] = value; }
  void SetVector(const std::string& key, glm::vec4 value) { _vectors[key] = value; }
  void SetColor(const std::string& key, glm::vec4 srgb) { _vectors[key] = srgb; }
  void SetTexture(const std::string& key, std::shared_ptr<Texture> texture);

  float GetFloat(const std::string& key, float fallback = 0) const;
  glm::vec4 GetVector(const std::string& key, glm::vec4 fallback = glm::vec4(0)) const;
  glm::vec4 GetColor(const std::string& key, glm::vec4 fallback = glm::vec4(1)) const {
    return GetVector(key, fallback);
  }
  std::shared_ptr<Texture> GetTexture(const std::string& key) const;
  bool HasFloat(const std::string& key) const { return _floats.contains(key); }
  bool HasVector(const std::string& key) const { return _vectors.contains(key); }
  bool HasTexture(const std::string& key) const { return _textures.contains(key); }

  BlendMode Blend() const { return _blend; }
  void SetBlend(BlendMode blend) { _blend = blend; }
  bool Transparent() const { return _blend != BlendMode::Opaque; }
  /// Draws both faces (thin cloth, leaves, UI quads seen from behind).
  bool DoubleSided() const { return _doubleSided; }
  void SetDoubleSided(bool doubleSided) { _doubleSided = doubleSided; }

  const std::map<std::string, float>& Floats() const { return _floats; }
  const std::map<std::string, glm::vec4>& Vectors() const { return _vectors; }
  const std::map<std::string, std::shared_ptr<Texture>>& Textures() const { return _textures; }

 private:
  std::string _shader, _name;
  std::map<std::string, float> _floats;
  std::map<std::string, glm::vec4> _vectors;
  std::map<std::string, std::shared_ptr<Texture>> _textures;
  BlendMode _blend = BlendMode::Opaque;
  bool _doubleSided = false;
};

/// Parses "#RRGGBB" or "RRGGBB" (and an optional alpha pair) into an sRGB colour; throws
/// std::invalid_argument naming the text otherwise.
glm::vec4 ColorFromHex(std::string_view hex);

}  // namespace clay::render
