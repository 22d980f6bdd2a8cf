#pragma once
// A soft screen blur on a camera: its picture is blurred at a reduced size over a few rounds and, with a
// mask, mixed back with the sharp picture so only the mask's white parts are soft. The restaurant puts it
// on its main camera to soften the room behind the order slips and around the kitchen's worktop; later
// cameras (carried props, the interface) draw sharp over it.
#include <boost/describe.hpp>

#include <memory>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "ui/components/mask_blur_pixels.h"

namespace clay {
class ModuleInfo;
namespace render {
class Material;
class Texture;
}  // namespace render
}  // namespace clay

class MaskBlurEffect : public clay::Component, public clay::ICameraImageEffect {
 public:
  /// The name the blur shader is registered under; its passes 0 and 1 blur down and across by
  /// "_BlurSize" texels, pass 2 mixes the sharp picture with "_BlurTex" by the red of "_MaskTex".
  static constexpr const char* kShader = "Tovaro/Screen Effects/MaskBlurEffect";

  std::string ShaderName = kShader;
  /// The shader found when the component started ("" when there is none: the picture is left as it is).
  std::string BlurShader;
  /// The picture is blurred at its size divided by 2 to this power.
  int DownSampleNum = 1;
  float BlurSpreadSize = 1;
  int BlurIterations = 1;
  /// Mix the blurred and the sharp picture through MaskTex (white: blurred) instead of blurring it all.
  bool isMask = false;
  /// The mask's texture path.
  std::string MaskTex;

  /// The values last set on any instance, which every instance takes each frame.
  static int ChangeValue;
  static float ChangeValue2;
  static int ChangeValue3;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  /// Its values were edited: they become the shared ones.
  void OnValidate();

  std::shared_ptr<const clay::render::ImageEffect> CameraImageEffect() const override;
  /// The material the passes draw with, made on first use and dropped when the component is disabled. The
  /// buffers of a blur worked out in memory stay for its next showing (each order of the day).
  const std::shared_ptr<clay::render::Material>& BlurMaterial() const { return _material; }

 private:
  void Share();
  mutable std::shared_ptr<clay::render::Material> _material;
  mutable std::shared_ptr<clay::render::Texture> _mask;
  mutable std::string _maskPath;
  mutable std::shared_ptr<MaskBlurPixels::Memory> _memory;

 public:
  BOOST_DESCRIBE_CLASS(MaskBlurEffect, (clay::Component),
                       (ShaderName, DownSampleNum, BlurSpreadSize, BlurIterations, isMask, MaskTex), (),
                       (BlurShader))
};

void RegisterMaskBlurTypes(clay::ModuleInfo& m);
