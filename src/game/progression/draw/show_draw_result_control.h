#pragma once
// The prize show: the drawn prize grows in the middle of the screen; coins come with a shower of glints
// and a ribbon naming the amount, then fly to the coin bar, which is credited as they land. An empty
// capsule shows nothing for a moment. The lottery that started the show hears when the coins set off,
// when they land and when the show is over.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/collect_item_data.h"

namespace Pantrovia::Draw {

/// What a lottery does at the prize show's three moments.
class PrizeShowListener {
 public:
  virtual ~PrizeShowListener() = default;
  virtual void OnCoinStartFly() = 0;
  virtual void OnCoinFlyEnd() = 0;
  virtual void AfterGetPrize() = 0;
};

/// The coins a coin prize pays at the lottery (the simulator counts its own, smaller, amounts).
int PrizeCoins(DrawItemType type);
/// Pays a coin prize into the scene's coin bar: the bar's glints, the balance saved at once and the shown
/// number counting up, and the bonus analytics record with the better-starred restaurant. Nothing for
/// other prizes.
void PayPrize(DrawItemType type);

/// A won piece of a tool prize goes into the collection once, and the first such piece sets the first-
/// piece flag, whichever lottery drew it. Coins and nothing leave the collection alone.
void RecordWonPiece(DrawItemType type, int pieceIndex);

class ShowDrawResultControl : public clay::Component {
 public:
  static constexpr float kGrowSeconds = .5f;
  static constexpr float kEmptySeconds = 1.2f;
  static constexpr float kPrizeScale = 100;

  clay::Ref<clay::Transform> PrizeParent;
  /// A camera the show is drawn through, when it has one of its own (depth 7 while showing, 5 after).
  clay::Ref<clay::Camera> ShowCam;
  clay::Ref<clay::Transform> CoinRibbon;
  std::vector<clay::Ref<clay::Object>> CoinNumList;
  clay::Ref<clay::Object> Mask;
  clay::Ref<clay::Object> ShowCoinEffectObj;
  clay::Ref<clay::Object> CoinDragEffectObj;

  /// The prize to show and the screen point (pixels from the bottom left) it flies to.
  void SetPrize(DrawItemType type, clay::Object* prize, float endScreenPosX, float endScreenPosY);
  void StartShowPrize(PrizeShowListener* listener);
  void HideMask();

  bool IsShowing() const { return _showing; }

 private:
  clay::Routine ShowPrize();
  void SetCameraDepth(float depth);

  clay::Ref<clay::Object> _prize;
  DrawItemType _prizeType = DrawItemType::空;
  glm::vec2 _endScreenPos{0};
  PrizeShowListener* _listener = nullptr;
  clay::Ref<clay::Component> _listenerLife;
  bool _showing = false;

 public:
  BOOST_DESCRIBE_CLASS(ShowDrawResultControl, (clay::Component),
                       (PrizeParent, ShowCam, CoinRibbon, CoinNumList, Mask, ShowCoinEffectObj,
                        CoinDragEffectObj),
                       (), (_prizeType, _showing))
};

/// Makes the prize objects: the three coin prizes from their templates, an empty object for nothing.
class PrizeGenerator : public Singleton<PrizeGenerator> {
 public:
  std::vector<clay::Ref<clay::Object>> CoinList;

  clay::Object* GetPrize(DrawItemType type, int index);

  BOOST_DESCRIBE_CLASS(PrizeGenerator, (Singleton<PrizeGenerator>), (CoinList), (), ())
};

}  // namespace Pantrovia::Draw
