#pragma once
// The burn marks of the kitchen: while a station burns, its desk (and the cloth or stove that belongs to
// it) darkens; when every fire is out they all come clean again. Each burnable material carries a
// "_Transition" from -0.5 (clean) to 1 (fully burnt). The marks are not saved.
#include <boost/describe.hpp>

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Cook {

class CookPlaceGetBurnControl : public Singleton<CookPlaceGetBurnControl> {
 public:
  static constexpr const char* kBurnKey = "_Transition";
  static constexpr float kClean = -0.5f, kBurnt = 1.f, kTweenSeconds = 0.4f;
  static constexpr int kStationCount = 6;

  /// The first four desks of the row (at least four sub-meshes), then the stations' own pieces.
  clay::Ref<clay::MeshRenderer> FirstFourDeskRenderer, StoveRenderer, DeepFryDeskRenderer, OvenDeskRenderer,
      CutClothRenderer, SakePlateRenderer;
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;

  /// The kitchen's burn control, or null (quietly) when this kitchen has none.
  static CookPlaceGetBurnControl* Current();

  void Start() override;
  void Update() override;

  /// Darkens the desk of station `index` (its place in the kitchen's station list) and its extra piece.
  void ShowBurn(int index);
  /// Cleans the same materials, at once when `isSnap`, else in a short tween.
  void ShowNormal(int index, bool isSnap);
  /// Every station clean at once.
  void SetAllNormal();
  /// A debug toggle: burns index `index`, or cleans it when it was burnt by the previous toggle.
  void ToggleDebug(int index);

  /// The burn value of station `index`'s desk, and of its extra piece (NaN when it has none).
  float DeskBurn(int index) const;
  float ExtraBurn(int index) const;

 private:
  void Collect();
  std::shared_ptr<clay::render::Material> Extra(int index) const;
  void TweenTo(const std::shared_ptr<clay::render::Material>& mat, float value, bool isSnap);

  std::shared_ptr<clay::render::Material> _stoveMat, _cutClothMat, _sakePlateClothMat;
  std::vector<std::shared_ptr<clay::render::Material>> _burnMatList;
  std::array<int, kStationCount> flags{};
  bool _collected = false;

 public:
  BOOST_DESCRIBE_CLASS(CookPlaceGetBurnControl, (clay::Component),
                       (FirstFourDeskRenderer, StoveRenderer, DeepFryDeskRenderer, OvenDeskRenderer,
                        CutClothRenderer, SakePlateRenderer, RestaurantType),
                       (), ())
};

}  // namespace Pantrovia::Cook
