#pragma once
// The cook challenge's stage effects: the mask that darkens the stage round its lit middle, the opening
// spotlights, and the slot-machine number that rolls up to a side's total on the result panel.
#include <boost/describe.hpp>

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/ease.h"
#include "engine/graphics/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/singleton.h"

namespace Pantrovia {

/// The mask's one parameter, "_BlendRange", runs from 0 (the stage clear) to 0.85 (dark round the lit
/// middle); the mask images draw with that share of their darkness.
class StageMaskControl : public Singleton<StageMaskControl> {
 public:
  static constexpr float kDark = 0.85f;
  static constexpr const char* kBlendRange = "_BlendRange";

  std::vector<clay::Ref<clay::Image>> Imgs;
  float ShowDelay = 4, ShowDuration = 3, FadeDelay = 4, FadeDuration = 3;

  void Awake() override;
  void Start() override;
  /// Shows the mask dark and opens it over 3 s.
  void FadeFromDrak();
  float BlendRange() const { return _imgMat ? _imgMat->GetFloat(kBlendRange) : 0; }

 private:
  clay::Routine Opening();
  clay::Routine OpenFromDark();
  void SetBlend(float value);

  std::shared_ptr<clay::render::Material> _imgMat;

 public:
  BOOST_DESCRIBE_CLASS(StageMaskControl, (clay::Component),
                       (Imgs, ShowDelay, ShowDuration, FadeDelay, FadeDuration), (), ())
};

class OpeningSpotLightControl : public clay::Component {
 public:
  clay::Ref<clay::Animator> SpotLightsAnim;
  /// Light effects, each with an animator and a particle system.
  std::vector<clay::Ref<clay::Object>> LightEffectList;

  void StartLight();
  void StopLight();
  /// The lights play backwards and their particles stop; they stay shown.
  void GentlelyStopLight();

  BOOST_DESCRIBE_CLASS(OpeningSpotLightControl, (clay::Component), (SpotLightsAnim, LightEffectList), (), ())
};

class ScrollItemsControl : public clay::Component {
 public:
  static constexpr float kItemHeight = 80, kItemOffset = 18, kRollSeconds = 1.6f;

  clay::Ref<clay::Transform> Scroller;
  clay::Ref<clay::Text> NumObj;
  int TotalCount = 12;
  clay::Ease ScrollEase = clay::Ease::OutCubic;
  clay::Ref<clay::Object> GlowEffect;

  void Start() override;
  void Show(int num, bool isShowEffect);
  void Hide();
  void ResetState();
  int FinalNumber() const { return _finalNum; }
  int ItemCount() const { return int(_itemTextList.size()); }

 private:
  clay::Routine Roll(bool isShowEffect);

  std::vector<clay::Ref<clay::Text>> _itemTextList;
  int _finalNum = 0;
  float _scrollerStartY = 0;
  bool _started = false;

 public:
  BOOST_DESCRIBE_CLASS(ScrollItemsControl, (clay::Component),
                       (Scroller, NumObj, TotalCount, ScrollEase, GlowEffect), (), ())
};

}  // namespace Pantrovia
