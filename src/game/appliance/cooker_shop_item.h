#pragma once
// A card of the appliance drawer and the list that holds a kind's cards. A card stands for one catalogue
// row: it shows whether the cooker is owned, its price when it is not, its uses left, whether it stands
// on its station now and, after its last use, a cooldown before it can be bought again. A tap buys it;
// a drag carries the cooker's model onto its station, buying it in the moment the station takes it.
#include <boost/describe.hpp>

#include <functional>
#include <optional>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cook/kitchen/cooker_card.h"
#include "game/cook/kitchen/cooker_progress_control.h"

namespace Pantrovia::Cook {
class CookPlaceBase;
}

namespace Pantrovia::Appliance {

class CookerShopItem;

/// A kind's list of cards, in display order.
class CookerScrollUIBase : public clay::Component {
 public:
  Pantrovia::CookerType CookerType = Pantrovia::CookerType::锅;
  std::vector<clay::Ref<CookerShopItem>> itemBase;

  virtual void InitUIBaseData();
  /// Card j shows catalogue row n - 1 - j; grants a free grade-D cooker where the rule asks for it.
  void OnInitItemDataWithCookerItems(const std::vector<Cook::CookerItem>& rows);
  /// A card's cooker was used out: the first grade-D card may be granted.
  void UsedOutCallback();
  /// The kind's station is empty and no bought cooker of the kind is left.
  bool OnJudgeIsNeedSetBought() const;
  static bool JudgeUnlockCooker(const std::vector<Data::Restaurant::CookerInfo>& infos,
                                const std::string& targetName, const std::string& ignoreName);

 public:
  BOOST_DESCRIBE_CLASS(CookerScrollUIBase, (clay::Component), (CookerType, itemBase), (), ())
};

class CookerShopItem : public Cook::CookerScrollItemBase,
                       public clay::IPointerDownHandler,
                       public clay::IPointerUpHandler,
                       public clay::IPointerClickHandler,
                       public clay::IBeginDragHandler,
                       public clay::IDragHandler,
                       public clay::IEndDragHandler {
 public:
  static constexpr float kPressScale = 1.2f;
  static constexpr float kLiftScale = 1.6f;
  static constexpr float kScaleSeconds = .3f;
  /// The dragged model's size among the widgets.
  static constexpr float kModelScale = 300;

  clay::Ref<clay::RectTransform> IconTransform;
  /// Grade A: the badge that says its cooker never catches fire, on the yellow background; grades B to D:
  /// the white background.
  clay::Ref<clay::Object> Image_NoFire, Image_Yellow, Image_White;
  clay::Ref<clay::Object> Image_Coin, Image_UsedMask, CdGameobject;
  clay::Ref<Cook::CookerProgressControl> ProgressControl;
  clay::Ref<clay::Text> PriceText, CdProgressText;
  clay::Ref<clay::Image> CdProgressImage;
  bool IsUsed = false;
  bool IsBought = false;
  bool IsCanDrag = false;
  bool IsInGuidToLockItemCanClick = false;
  bool IsBoughtForever = false;
  int32_t SailPrice = 0;

  /// Cooldown seconds after the last use: B 20, C 60, D 100; none for A.
  static int CdSeconds(Pantrovia::CookerLevel level);

  void Awake() override;
  void OnDestroy() override;

  void Init(std::function<void()> usedOutCallback);
  void OnInitDataWithCookerItem(const Cook::CookerItem& row);
  void OnInitUIImageState();
  /// The free grade-D cooker: owned without paying.
  void SetCurrentItemBaught(bool isBought);
  void BuySuccess(bool isPlayEffect);
  void OnPutSuccess(bool isInit, bool isForceChange);
  bool IsCdEnd() const { return _isCdEnd; }
  float CdLeft() const { return _currentDeltaTime; }
  bool IsDragging() const { return _isDragItem; }
  clay::Object* DragModel() const { return _currentGameobject.Get(); }

  // The kitchen's side.
  void OnPutReplace() override;
  int32_t OnSetUseOnce() override;
  void OnSetUesdOut() override;

  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void OnPointerClick(clay::PointerEventData& e) override;
  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;

  void SetCdState();
  void SetActiveState();

  // The choose-a-cooker lesson's pointer on this card.
  static constexpr glm::vec2 kGuideHoleSize{130, 137};
  static constexpr float kGuideDelay = 0.35f;
  /// Points the lesson's hole at the card (a short moment after, once the drawer has settled).
  void SetGuidState();
  /// A press or a drag begin takes the pointer away for the moment.
  void SetDragStateInGuid();
  /// The pointer comes back (a drag that found no station, a release without a drag).
  void SetFailDragInGuid();
  bool IsInGuid() const { return isInGuid; }
  /// Where the lesson's hand takes the card: the screen point (pixels from the bottom left) of the
  /// station its cooker goes on, or nothing when no such station stands in the kitchen.
  std::optional<glm::vec2> LessonStationPoint() const;

 protected:
  /// The dragged model's turn (Euler degrees).
  virtual glm::vec3 DragEuler() const { return {60, -180, 0}; }
  /// Whether the stations light up while the card's cooker is dragged.
  virtual bool LightsStations() const { return true; }
  /// The stations' tag word this card's cooker goes on.
  std::string TargetTag() const;

 private:
  void ShowUses(int left);
  void MakeModel();
  void ReleaseReservation();
  void FinishDrag();
  Cook::CookPlaceBase* StationUnder(glm::vec2 screen) const;
  /// The lesson's hand over the card, swiping towards its station, so a child sees the card is dragged.
  void ShowLessonDragHint();
  void HideLessonDragHint();
  /// Aims the hand again every few seconds while the lesson waits (it dies with the card).
  clay::Routine AimLessonHint();

  std::function<void()> _usedOutCallback;
  bool _isCdEnd = true;
  float _currentDeltaTime = 0;
  int _targetTime = 0;
  clay::Tween _cdTween;
  clay::Ref<clay::Object> _currentGameobject;
  bool isDown = false;
  bool isInGuid = false, isTempGuidEnd = false;
  bool _isDragItem = false;
  bool _isInDrag = false;
  clay::Ref<clay::Transform> _iconOriginalParent, _iconDragParent;
  glm::vec3 _iconScale{1};
  int _iconSibling = 0;

 public:
  BOOST_DESCRIBE_CLASS(CookerShopItem, (Cook::CookerScrollItemBase),
                       (IconTransform, Image_NoFire, Image_Yellow, Image_White, Image_Coin, Image_UsedMask,
                        CdGameobject, ProgressControl, PriceText, CdProgressText, CdProgressImage, IsUsed,
                        IsBought, IsCanDrag, IsInGuidToLockItemCanClick, IsBoughtForever, SailPrice),
                       (), ())
};

/// The four kinds' cards; the oven's model is held flatter and lights no stations.
class CookerScrollGuoItem : public CookerShopItem {
 public:
  BOOST_DESCRIBE_CLASS(CookerScrollGuoItem, (CookerShopItem), (), (), ())
};
class CookerScrollTieBanGuoItem : public CookerShopItem {
 public:
  BOOST_DESCRIBE_CLASS(CookerScrollTieBanGuoItem, (CookerShopItem), (), (), ())
};
class CookerScrollYouZhaItem : public CookerShopItem {
 public:
  BOOST_DESCRIBE_CLASS(CookerScrollYouZhaItem, (CookerShopItem), (), (), ())
};
class CookerScrollKaoXiangItem : public CookerShopItem {
 protected:
  glm::vec3 DragEuler() const override { return {30, 180, 0}; }
  bool LightsStations() const override { return false; }

 public:
  BOOST_DESCRIBE_CLASS(CookerScrollKaoXiangItem, (CookerShopItem), (), (), ())
};

}  // namespace Pantrovia::Appliance
