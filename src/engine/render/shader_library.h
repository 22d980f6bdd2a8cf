#pragma once
// Internal: compiles the engine's shaders on first use, one program per variant (skinned, morphing,
// textured, shadow taps), and caches uniform locations by name so materials bind by name.
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace clay::render {

// DepthGrow is the light's depth pass of a growing clay item: it casts only what has grown so far.
enum class ShaderKind {
  ClayLit,
  FoodBlend,
  FoodReveal,
  FoodSides,
  ClayWear,
  ClayGrow,
  Unlit,
  Text,
  UIWave,
  Depth,
  DepthGrow,
  Post
};

namespace variant {
inline constexpr unsigned kSkinned = 1, kBlendShapes = 2, kTextured = 4, kMasked = 8;
}

class Program {
 public:
  Program(const std::string& name, const std::string& vertex, const std::string& fragment);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  unsigned Handle() const { return _handle; }
  const std::string& Name() const { return _name; }
  /// -1 when the shader has no such uniform (the compiler may drop unused ones).
  int Location(const std::string& uniform);
  /// The texture unit a sampler uniform is bound to, assigned on first use.
  int SamplerUnit(const std::string& uniform);
  /// The names of the program's active 2D sampler uniforms.
  std::vector<std::string> SamplerNames() const;

  void Set(const std::string& uniform, float value);
  void Set(const std::string& uniform, int value);
  void Set(const std::string& uniform, glm::vec2 value);
  void Set(const std::string& uniform, glm::vec3 value);
  void Set(const std::string& uniform, glm::vec4 value);
  void Set(const std::string& uniform, const glm::mat4& value);

  /// Frame-level uniforms were set for this frame number already.
  uint64_t frameStamp = 0;

 private:
  std::string _name;
  unsigned _handle = 0;
  std::unordered_map<std::string, int> _locations;
  std::unordered_map<std::string, int> _units;
  int _nextUnit = 1;  // unit 0 is the shadow map's
};

class ShaderLibrary {
 public:
  /// Maps a material's shader name to its kind; throws std::invalid_argument naming the unknown shader
  /// and the known ones.
  ShaderKind KindOf(const std::string& shaderName) const;
  Program& Get(ShaderKind kind, unsigned variants, int shadowTaps);
  /// Whether the shadow map's lookups blend four texels each (the map's linear comparison), which the
  /// several-tap shaders then place differently; programs built for either way are kept apart.
  void SetFilteredShadows(bool filtered) { _filteredShadows = filtered; }
  /// A post effect: `fragment` reads `_MainTex` at `vUv`; `uTexel` is one pixel.
  void RegisterPost(const std::string& name, const std::string& fragment);
  /// A post effect of several passes.
  void RegisterPost(const std::string& name, std::vector<std::string> passes);
  /// Pass `pass` of a post effect registered here or shared; throws std::invalid_argument naming what is
  /// missing.
  Program& GetPost(const std::string& name, int pass = 0);
  bool IsPost(const std::string& name) const;
  /// Every post effect known here, its own and shared, with its number of passes.
  std::vector<std::pair<std::string, int>> PostEffects() const;
  /// Programs compiled so far, post passes included.
  size_t Built() const { return _programs.size() + _posts.size(); }

  /// Post effects every library knows (its own registrations of a name take precedence).
  static void RegisterSharedPost(const std::string& name, std::vector<std::string> passes);
  static bool IsSharedPost(const std::string& name);

 private:
  std::map<uint64_t, std::unique_ptr<Program>> _programs;
  bool _filteredShadows = true;
  std::map<std::string, std::vector<std::string>> _postSources;
  std::map<std::pair<std::string, int>, std::unique_ptr<Program>> _posts;
};

}  // namespace clay::render
