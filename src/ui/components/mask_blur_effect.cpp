/*
 * Blurs a camera's picture and, when masked, mixes the sharp picture back in. The component draws
 * nothing itself: CameraImageEffect copies its current values into a new pass object, whose Render
 * then uses the shader or works in memory. Component and passes share the material and the
 * in-memory buffers, which therefore outlast a frame. The blur strengths travel through three
 * statics: Start and OnValidate write them and Update copies them back into each instance, so the
 * last writer decides for all.
 */
#include "ui/components/mask_blur_effect.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component_registry.h"
#include "ui/components/mask_blur_pass.h"

int MaskBlurEffect::ChangeValue = 1;
float MaskBlurEffect::ChangeValue2 = 1;
int MaskBlurEffect::ChangeValue3 = 1;

namespace {

using clay::render::Image;

// Seven taps a pass, along one axis, `_BlurSize` texels apart.
constexpr const char* kBlurPass = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec2 uTexel;
uniform float _BlurSize;
out vec4 oColor;
const float kWeight[4] = float[4](0.383, 0.242, 0.061, 0.006);
void main() {
  vec2 step = AXIS * uTexel * _BlurSize;
  vec4 sum = texture(_MainTex, vUv) * kWeight[0];
  for (int i = 1; i < 4; ++i) {
    sum += texture(_MainTex, vUv + step * float(i)) * kWeight[i];
    sum += texture(_MainTex, vUv - step * float(i)) * kWeight[i];
  }
  oColor = sum / (kWeight[0] + 2.0 * (kWeight[1] + kWeight[2] + kWeight[3]));
}
)";

constexpr const char* kMixPass = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _BlurTex;
uniform sampler2D _MaskTex;
out vec4 oColor;
void main() {
  float m = clamp(texture(_MaskTex, vUv).r, 0.0, 1.0);
  oColor = mix(texture(_MainTex, vUv), texture(_BlurTex, vUv), m);
}
)";

}  // namespace

void MaskBlurPass::Render(clay::render::ImageEffectContext& context, Image source, Image destination) const {
  if (memory && context.InMemory())
    RenderInMemory(context, source, destination);
  else
    RenderPasses(context, source, destination);
}

void MaskBlurPass::RenderPasses(clay::render::ImageEffectContext& context, Image source,
                                Image destination) const {
  int down = std::clamp(downSample, 0, 8);
  // Each step down halves the size by a shift, so 1920x1080 at 2 becomes 480x270; the floor of 1
  // keeps a tiny picture from shrinking to nothing.
  glm::ivec2 size = glm::max(glm::ivec2(source.size.x >> down, source.size.y >> down), glm::ivec2(1));
  Image a = context.GetTemporary(size);
  context.Blit(source, a);
  for (int i = 0; i < iterations; ++i) {
    // The taps move one texel further apart each round: spread 1 at down 1 gives 0.5, 1.5, 2.5.
    material->SetFloat("_BlurSize", spread / float(1 << down) + float(i));
    // A pass must not sample the image it draws to, so each direction gets its own target and the
    // one just read is released. After a round `a` holds the result again; with no rounds it is
    // just the reduced picture.
    Image b = context.GetTemporary(size);
    context.Blit(a, b, material.get(), 0);
    context.Release(a);
    a = context.GetTemporary(size);
    context.Blit(b, a, material.get(), 1);
    context.Release(b);
  }
  if (masked) {
    if (mask) material->SetTexture("_MaskTex", mask);
    const std::pair<std::string, Image> blurred[] = {{"_BlurTex", a}};
    context.Blit(source, destination, material.get(), 2, blurred);
  } else {
    context.Blit(a, destination);
  }
  context.Release(a);
}

void MaskBlurPass::RenderInMemory(clay::render::ImageEffectContext& context, Image source,
                                  Image destination) const {
  MaskBlurPixels::Memory& m = *memory;
  glm::ivec2 size = source.size;
  const MaskBlurPixels::Coverage* coverage = nullptr;
  if (masked && mask) {
    // The mask stretched over the screen as the passes sample it, once for each mask and screen size.
    if (m.coverageOf != mask || m.coverage.size != size) {
      std::vector<uint8_t> rgba = clay::render::Texture::ResampledPixels(*mask, size.x, size.y);
      std::vector<uint8_t> amount(size_t(size.x) * size_t(size.y));
      // Resampled pixels come top row first; the screen's rows run bottom first.
      for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
          amount[size_t(y) * size_t(size.x) + size_t(x)] =
              rgba[(size_t(size.y - 1 - y) * size_t(size.x) + size_t(x)) * 4];
      m.coverage.Set(size, std::move(amount));
      // Holding the mask also keeps it alive, so the pointer comparison above can't match a new
      // texture at a reused address.
      m.coverageOf = mask;
    }
    coverage = &m.coverage;
  }
  context.ReadPixels(source, m.work.picture);
  // The picture is both input and output, which works because Blur builds its reduced copy before
  // it writes a pixel.
  MaskBlurPixels::Blur(m.work.picture, size, {downSample, spread, iterations}, coverage, m.work.picture,
                       m.work);
  context.WritePixels(destination, m.work.picture);
}

void MaskBlurEffect::Share() {
  ChangeValue = DownSampleNum;
  ChangeValue2 = BlurSpreadSize;
  ChangeValue3 = BlurIterations;
}

void MaskBlurEffect::Start() {
  // Without this, the first Update would replace the component's own values with whatever the
  // statics held.
  Share();
  // Every drawing device here runs full-screen passes, the software one included.
  BlurShader = clay::render::Renderer::HasSharedPostShader(ShaderName) ? ShaderName : std::string();
  if (BlurShader.empty())
    clay::LogWarning("MaskBlurEffect: no shader '{}'; the picture stays sharp", ShaderName);
}

void MaskBlurEffect::OnValidate() { Share(); }

void MaskBlurEffect::Update() {
  DownSampleNum = ChangeValue;
  BlurSpreadSize = ChangeValue2;
  BlurIterations = ChangeValue3;
}

// A pass already handed out keeps its own reference to the material.
void MaskBlurEffect::OnDisable() { _material.reset(); }

std::shared_ptr<const clay::render::ImageEffect> MaskBlurEffect::CameraImageEffect() const {
  if (BlurShader.empty()) return nullptr;
  if (!_material) _material = std::make_shared<clay::render::Material>(BlurShader);
  // The path is remembered along with the result, so a load that gives null isn't repeated until
  // the path changes.
  if (_maskPath != MaskTex) {
    _maskPath = MaskTex;
    _mask = MaskTex.empty() ? nullptr : clay::Resources::Load<clay::render::Texture>(MaskTex);
  }
  if (!_memory) _memory = std::make_shared<MaskBlurPixels::Memory>();
  auto pass = std::make_shared<MaskBlurPass>();
  pass->material = _material;
  pass->memory = _memory;
  pass->mask = _mask;
  pass->downSample = DownSampleNum;
  pass->spread = BlurSpreadSize;
  pass->iterations = std::max(BlurIterations, 0);
  pass->masked = isMask;
  return pass;
}

void RegisterMaskBlurTypes(clay::ModuleInfo& m) {
  // AXIS has to be defined ahead of the shared text that uses it. The order of the list below
  // fixes the pass numbers RenderPasses draws with, and Start finds the shader only once this has
  // run.
  std::string down = std::string("#define AXIS vec2(0.0, 1.0)\n") + kBlurPass;
  std::string across = std::string("#define AXIS vec2(1.0, 0.0)\n") + kBlurPass;
  clay::render::Renderer::RegisterSharedPostShader(MaskBlurEffect::kShader, {down, across, kMixPass});
  clay::RegisterComponent<MaskBlurEffect>(m, "MaskBlurEffect");
}
