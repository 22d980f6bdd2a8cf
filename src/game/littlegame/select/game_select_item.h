#pragma once
// One card of the game carousel. The card nearest the middle is the chosen game: its icon is drawn
// largest, loses its dimming mask and shows the selection frame. Cards grow and lean towards the middle
// by their distance from it. The card's shape: root (its image, this component) -> holder (moved
// sideways, popped in and bounced) -> icon (scaled by distance) -> dimming mask.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia::LittleGame {

class GameSelectScroll;

class GameSelectItem : public clay::Component {
 public:
  /// Within this many units of the middle a card counts as the middle one.
  static constexpr float kCentreRadius = 20;

  /// The icon's scale in the middle, and from `effectRadius` outward.
  float maxSize = 1.25f, minSize = 0.8f;
  float effectRadius = 600;
  /// How far from the middle the sideways lean is full, and that lean.
  float offsetRadius = 600;
  float XOffset = -40;
  LittleGameType gameType = LittleGameType::爆米花;
  int index = 0;
  glm::vec3 pivotPosition{0};
  clay::Ref<clay::Object> itemMask;
  clay::Ref<clay::Image> image;
  bool hideSelectEffect = false;
  clay::Ref<clay::Object> selectEffect;
  bool isCentreItem = false;

  clay::Transform* Holder() const;
  clay::Transform* Icon() const;
  /// Sorts the icon above or below its neighbours.
  void ChangeUIDepth(int order);
  float GetSize() const;
  float GetXOffset();
  float GetCentreXDifference() const;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  GameSelectScroll* _scroll = nullptr;
};

BOOST_DESCRIBE_STRUCT(GameSelectItem, (clay::Component),
                      (maxSize, minSize, effectRadius, offsetRadius, XOffset, gameType, index,
                       hideSelectEffect, selectEffect, isCentreItem))

}  // namespace Pantrovia::LittleGame
