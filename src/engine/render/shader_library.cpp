/*
 * Compiles GLSL programs on demand and keeps them for reuse. Get builds a scene program by putting
 * a header of defines before shared source pieces; GetPost builds one pass of a named full-screen
 * effect from registered text. Both look in a cache first and store a program only after it has
 * compiled and linked, so a failure throws and leaves no entry. Effect texts live in the library
 * or in a process-wide table behind a mutex, and the library's own win. Program owns the GL handle
 * and remembers uniform locations and texture units.
 */
#include "engine/render/shader_library.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <mutex>
#include <stdexcept>

#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_sources.h"

namespace clay::render {

namespace {

// Returns a shader object that the caller must delete. On failure the log is read before the
// object is deleted, since it goes with it, and the exception carries the name, the stage and up
// to 4095 characters of log.
unsigned Compile(const std::string& name, GLenum stage, const std::string& source) {
  unsigned shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[4096] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("shader '{}' ({}) does not compile:\n{}", name,
                                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
  }
  return shader;
}

// Builds the common start of both stages. The version line has to be the very first thing in the
// source, so nothing may be put before this text. Array sizes come from the C++ constants, which
// keeps the shaders in step with the buffers filled for them.
std::string Header(unsigned variants, int shadowTaps, bool filteredShadows, ShaderKind kind) {
  std::string h = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  h += fmt::format(
      "#define MAX_BONES {}\n#define MAX_BLEND {}\n#define BLEND_WIDTH {}\n#define SHADOW_TAPS {}\n",
      kMaxBones, kMaxActiveBlendShapes, kBlendTextureWidth, shadowTaps);
  // Filtering means nothing without taps, so the define is left out at 0.
  if (shadowTaps > 0 && filteredShadows) h += "#define SHADOW_FILTERED\n";
  if (variants & variant::kSkinned) h += "#define SKINNED\n";
  if (variants & variant::kBlendShapes) h += "#define BLEND_SHAPES\n";
  if (variants & variant::kTextured) h += "#define TEXTURED\n";
  if (variants & variant::kMasked) h += "#define MASKED\n";
  // One kind can set several switches: FoodReveal gets TWO_COLORINGS and REVEAL, ClayWear gets
  // TWO_COLORINGS and WEAR.
  if (kind == ShaderKind::FoodBlend || kind == ShaderKind::FoodReveal || kind == ShaderKind::FoodSides ||
      kind == ShaderKind::ClayWear)
    h += "#define TWO_COLORINGS\n";
  if (kind == ShaderKind::ClayWear) h += "#define WEAR\n";
  if (kind == ShaderKind::FoodReveal) h += "#define REVEAL\n";
  if (kind == ShaderKind::FoodSides) h += "#define SIDES\n";
  // The depth kind shares the switch with the visible one, so a shadow can be compiled to grow
  // with its object.
  if (kind == ShaderKind::ClayGrow || kind == ShaderKind::DepthGrow) h += "#define GROW\n";
  return h;
}

}  // namespace

Program::Program(const std::string& name, const std::string& vertex, const std::string& fragment)
    : _name(name) {
  unsigned vs = Compile(name, GL_VERTEX_SHADER, vertex);
  unsigned fs = 0;
  try {
    fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader has to be
    // released by hand here.
    glDeleteShader(vs);
    throw;
  }
  _handle = glCreateProgram();
  glAttachShader(_handle, vs);
  glAttachShader(_handle, fs);
  glLinkProgram(_handle);
  // Attached shaders are only marked for deletion and go away with the program, so nothing else
  // has to track them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(_handle, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[4096] = {};
    glGetProgramInfoLog(_handle, sizeof log, nullptr, log);
    // The program is deleted after its log is read and before the throw, for the same reason as
    // the shader above.
    glDeleteProgram(_handle);
    _handle = 0;
    throw std::runtime_error(fmt::format("shader '{}' does not link:\n{}", name, log));
  }
}

Program::~Program() {
  if (_handle != 0) glDeleteProgram(_handle);
}

// Caches the answer, including the -1 for a uniform the program lacks, so the driver is asked once
// per name.
int Program::Location(const std::string& uniform) {
  auto it = _locations.find(uniform);
  if (it != _locations.end()) return it->second;
  int location = glGetUniformLocation(_handle, uniform.c_str());
  _locations.emplace(uniform, location);
  return location;
}

// Gives each sampler a texture unit of its own on first request and keeps it for the program's
// life. A sampler the program lacks is remembered as -1 and uses up no unit.
int Program::SamplerUnit(const std::string& uniform) {
  auto it = _units.find(uniform);
  if (it != _units.end()) return it->second;
  int location = Location(uniform);
  int unit = location < 0 ? -1 : _nextUnit++;
  if (unit >= 0) {
    // glUniform1i writes to the program in use, so this one is bound first and stays bound. Only
    // the first request for a name does this; later ones leave the GL state alone.
    glUseProgram(_handle);
    glUniform1i(location, unit);
  }
  _units.emplace(uniform, unit);
  return unit;
}

// Lists what the linker kept, so a sampler that is declared but unused does not appear.
std::vector<std::string> Program::SamplerNames() const {
  std::vector<std::string> names;
  GLint count = 0;
  glGetProgramiv(_handle, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[256] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(_handle, GLuint(i), sizeof name, nullptr, &size, &type, name);
    // Matches plain 2D samplers only; shadow samplers have another type and are left out.
    if (type == GL_SAMPLER_2D) names.emplace_back(name);
  }
  return names;
}

void Program::Set(const std::string& uniform, float value) {
  if (int l = Location(uniform); l >= 0) glUniform1f(l, value);
}
void Program::Set(const std::string& uniform, int value) {
  if (int l = Location(uniform); l >= 0) glUniform1i(l, value);
}
void Program::Set(const std::string& uniform, glm::vec2 value) {
  if (int l = Location(uniform); l >= 0) glUniform2fv(l, 1, glm::value_ptr(value));
}
void Program::Set(const std::string& uniform, glm::vec3 value) {
  if (int l = Location(uniform); l >= 0) glUniform3fv(l, 1, glm::value_ptr(value));
}
void Program::Set(const std::string& uniform, glm::vec4 value) {
  if (int l = Location(uniform); l >= 0) glUniform4fv(l, 1, glm::value_ptr(value));
}
void Program::Set(const std::string& uniform, const glm::mat4& value) {
  // glm stores matrices by column as GL expects, so no transpose is asked for.
  if (int l = Location(uniform); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(value));
}

// An empty name counts as the standard clay shader, and an unknown one throws with the list of
// valid names. The depth and post kinds have no name here and cannot be reached this way.
ShaderKind ShaderLibrary::KindOf(const std::string& shaderName) const {
  if (shaderName == shader::kClayLit || shaderName.empty()) return ShaderKind::ClayLit;
  if (shaderName == shader::kUnlit) return ShaderKind::Unlit;
  if (shaderName == shader::kFoodBlend) return ShaderKind::FoodBlend;
  if (shaderName == shader::kFoodReveal) return ShaderKind::FoodReveal;
  if (shaderName == shader::kFoodSides) return ShaderKind::FoodSides;
  if (shaderName == shader::kClayWear) return ShaderKind::ClayWear;
  if (shaderName == shader::kClayGrow) return ShaderKind::ClayGrow;
  if (shaderName == shader::kText) return ShaderKind::Text;
  if (shaderName == shader::kUIWave) return ShaderKind::UIWave;
  throw std::invalid_argument(
      fmt::format("unknown shader '{}'; the engine has {}, {}, {}, {}, {}, {}, {}, {} and {}", shaderName,
                  shader::kClayLit, shader::kClayGrow, shader::kClayWear, shader::kUnlit, shader::kText,
                  shader::kUIWave, shader::kFoodBlend, shader::kFoodReveal, shader::kFoodSides));
}

Program& ShaderLibrary::Get(ShaderKind kind, unsigned variants, int shadowTaps) {
  bool flat = kind == ShaderKind::Unlit || kind == ShaderKind::Text || kind == ShaderKind::UIWave ||
              kind == ShaderKind::Depth || kind == ShaderKind::DepthGrow;
  // These kinds have no use for shadows, textures or masks. Clearing those bits before the key is
  // made lets such requests share one program instead of compiling equal copies; skinning and
  // blend shapes are kept.
  if (flat) shadowTaps = 0;
  if (flat) variants &= ~(variant::kTextured | variant::kMasked);
  const bool filtered = shadowTaps > 0 && _filteredShadows;
  // Packs the request into one number: taps in bits 0 to 7, variants in 8 to 31, filtering in 32
  // and the kind above. Taps must stay below 256, or they would spill into the variants. Variants
  // 3 with 4 taps add up to 3 * 256 + 4 = 772 in the low bits.
  uint64_t key =
      uint64_t(kind) << 33 | uint64_t(filtered) << 32 | uint64_t(variants) << 8 | uint64_t(shadowTaps);
  auto it = _programs.find(key);
  if (it != _programs.end()) return *it->second;
  std::string header = Header(variants, shadowTaps, filtered, kind);
  // Both stages start with the same header, so a switch is seen on either side and the values
  // passed between them agree.
  std::string vertex = header + glsl::kVertexCommon, fragment = header;
  std::string name;
  switch (kind) {
    case ShaderKind::ClayLit:
    case ShaderKind::FoodBlend:
    case ShaderKind::FoodReveal:
    case ShaderKind::FoodSides:
    case ShaderKind::ClayWear:
    case ShaderKind::ClayGrow:
      name = kind == ShaderKind::ClayLit      ? shader::kClayLit
             : kind == ShaderKind::FoodBlend  ? shader::kFoodBlend
             : kind == ShaderKind::FoodReveal ? shader::kFoodReveal
             : kind == ShaderKind::ClayGrow   ? shader::kClayGrow
             : kind == ShaderKind::ClayWear   ? shader::kClayWear
                                              : shader::kFoodSides;
      // Pieces are joined in this order because GLSL needs a function declared before it is used.
      // The light code goes to the vertex stage only, while the noise goes to both.
      vertex += std::string(glsl::kClayLight) + glsl::kFoodNoise + glsl::kClayVertex;
      fragment += std::string(glsl::kFragmentCommon) + glsl::kFoodNoise + glsl::kClayFragment;
      break;
    case ShaderKind::Unlit:
      name = shader::kUnlit;
      // Unlit, Text and UIWave share this vertex source and differ only in the fragment part.
      vertex += glsl::kUnlitVertex;
      fragment += glsl::kUnlitFragment;
      break;
    case ShaderKind::Text:
      name = shader::kText;
      vertex += glsl::kUnlitVertex;
      fragment += glsl::kTextFragment;
      break;
    case ShaderKind::UIWave:
      name = shader::kUIWave;
      vertex += glsl::kUnlitVertex;
      fragment += glsl::kWaveFragment;
      break;
    case ShaderKind::Depth:
    case ShaderKind::DepthGrow:
      name = kind == ShaderKind::Depth ? "shadow depth" : "growing shadow depth";
      vertex += glsl::kDepthVertex;
      fragment += glsl::kDepthFragment;
      break;
    case ShaderKind::Post:
      throw std::logic_error("post shaders come from GetPost");
  }
  // Throws if compiling or linking fails, before anything is cached, so a later call tries again.
  auto program = std::make_unique<Program>(name, vertex, fragment);
  // The reference is taken before the pointer is moved into the map. It stays valid as the map
  // grows, since the program itself does not move.
  Program& result = *program;
  _programs.emplace(key, std::move(program));
  return result;
}

namespace {

// Holds source text only. Compiled programs stay with each library.
struct SharedPosts {
  std::mutex mutex;
  std::map<std::string, std::vector<std::string>> sources;
};

SharedPosts& Shared() {
  // Created on first use, which C++ makes thread-safe, so effects can be registered during static
  // initialisation too.
  static SharedPosts shared;
  return shared;
}

}  // namespace

void ShaderLibrary::RegisterSharedPost(const std::string& name, std::vector<std::string> passes) {
  if (passes.empty()) throw std::invalid_argument(fmt::format("the post effect '{}' has no pass", name));
  std::lock_guard lock(Shared().mutex);
  // Replaces an earlier text of the same name. A library that has already compiled the effect
  // keeps its program; only compilations after this use the new text.
  Shared().sources[name] = std::move(passes);
}

bool ShaderLibrary::IsSharedPost(const std::string& name) {
  std::lock_guard lock(Shared().mutex);
  return Shared().sources.contains(name);
}

void ShaderLibrary::RegisterPost(const std::string& name, const std::string& fragment) {
  // The vector type is spelled out so that the call picks the overload for several passes.
  RegisterPost(name, std::vector<std::string>{fragment});
}

void ShaderLibrary::RegisterPost(const std::string& name, std::vector<std::string> passes) {
  if (passes.empty()) throw std::invalid_argument(fmt::format("the post effect '{}' has no pass", name));
  _postSources[name] = std::move(passes);
  // Drops the compiled passes of this name, so the next GetPost uses the new text. References
  // returned earlier for them end here.
  std::erase_if(_posts, [&name](const auto& entry) { return entry.first.first == name; });
}

bool ShaderLibrary::IsPost(const std::string& name) const {
  // IsSharedPost takes the lock itself, so this must not be called while holding it.
  return _postSources.contains(name) || IsSharedPost(name);
}

std::vector<std::pair<std::string, int>> ShaderLibrary::PostEffects() const {
  std::map<std::string, int> passes;
  {
    std::lock_guard lock(Shared().mutex);
    for (const auto& [name, sources] : Shared().sources) passes[name] = int(sources.size());
  }
  // Runs after the shared table, so an own effect overwrites the pass count of a shared one with
  // the same name. The map also leaves the result sorted by name.
  for (const auto& [name, sources] : _postSources) passes[name] = int(sources.size());
  return {passes.begin(), passes.end()};
}

Program& ShaderLibrary::GetPost(const std::string& name, int pass) {
  auto it = _posts.find({name, pass});
  if (it != _posts.end()) return *it->second;
  std::vector<std::string> passes;
  if (auto own = _postSources.find(name); own != _postSources.end()) {
    // The texts are copied so that the lock below covers only the lookup and not the slow
    // compilation.
    passes = own->second;
  } else {
    std::lock_guard lock(Shared().mutex);
    auto shared = Shared().sources.find(name);
    if (shared == Shared().sources.end())
      throw std::invalid_argument(
          fmt::format("no post effect '{}'; register it with Renderer::RegisterPostShader", name));
    passes = shared->second;
  }
  // Passes count from 0: an effect with two accepts 0 and 1. The check comes before the vector is
  // indexed.
  if (pass < 0 || size_t(pass) >= passes.size())
    throw std::invalid_argument(
        fmt::format("the post effect '{}' has {} passes, not a pass {}", name, passes.size(), pass));
  // Post passes get only the version and precision, none of the defines that Header writes.
  std::string header = "#version 300 es\nprecision highp float;\n";
  auto program = std::make_unique<Program>(fmt::format("{} pass {}", name, pass),
                                           header + glsl::kFullscreenVertex, header + passes[size_t(pass)]);
  Program& result = *program;
  _posts.emplace(std::pair{name, pass}, std::move(program));
  return result;
}

}  // namespace clay::render
