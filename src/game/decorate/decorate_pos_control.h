#pragma once
// The room's registry of placement points: the six seat anchors where the table-and-chair sets stand, the
// ornament slots along the walls with their neighbours, the floor plane ornaments are dragged in, and the
// cloths that cover tables not yet open. The restaurant day makes it from its template at set-up and uses
// its seats and the right-hand slots outside the decoration editor too.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/data/decoration_types.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia {

class DecorateMeshrenderControl;
class DecorateDecorationScrollItem;
class DecorateObjDragControl;
namespace Data::Restaurant {
struct DecorationItemInfo;
}

/// A slot's place in the room; kinds with "空" are empty places that only border real slots.
enum class DecorationPosDir : int32_t {
  左下 = 0,
  左上,
  中,
  右,
  左下空,
  左中空,
  左上空,
  中左空,
  中右空,
  右下空,
  右上空,
  中右
};
BOOST_DESCRIBE_ENUM(DecorationPosDir, 左下, 左上, 中, 右, 左下空, 左中空, 左上空, 中左空, 中右空, 右下空,
                    右上空, 中右)

/// One ornament slot: its kind, the role it plays in the ornament that fills it and its neighbours.
class DecoratePosItemControl : public clay::Component {
 public:
  /// The layer of ornaments and slot indicators while the ornaments are edited.
  static constexpr int kOrnamentLayer = 9;
  DecorationPosDir Direc = DecorationPosDir::左下;
  DecorationPutType PutType = DecorationPutType::没有东西;
  DecorationType DecorateType = DecorationType::没有东西;

  bool IsEmptyKind() const;
  /// Links the neighbours and, unless this is an empty place, lays its three indicators (fits, does not
  /// fit, free) flat under it, hidden.
  void OnSetNeighbor(DecoratePosItemControl* left, DecoratePosItemControl* right,
                     const clay::Object* yes = nullptr, const clay::Object* no = nullptr,
                     const clay::Object* idle = nullptr);
  DecoratePosItemControl* Left() const { return _leftItemCtrl.Get(); }
  DecoratePosItemControl* Right() const { return _rightItemCtrl.Get(); }
  clay::Object* CurrentObject() const { return _currentObject.Get(); }
  clay::Object* WaitingObject() const { return _tempObject.Get(); }

  // ---- placement rules ----
  /// 1 when an ornament `width` slots wide fits with this slot as its target, else 0. Lights the slots
  /// it would take in green, or in red those that stand in its way; the ornament called `draggedName`
  /// (the one being moved) stays in sight.
  int OnTakeHoverd(int width, const std::string& draggedName = {});
  /// Where an ornament `width` slots wide aimed at this slot stands: over this slot, a two-slot one
  /// between this slot and its left neighbour. Puts `object` there, unturned.
  void PlaceOrnament(clay::Object& object, int width);
  /// Creates the ornament of `card` here, waiting for the player's answer, and opens the popup.
  DecoratePosItemControl* OnPutInScene(DecorateDecorationScrollItem& card, bool isFromScene);
  /// Yes: the waiting ornament takes its footprint, displacing what stood there.
  void OnChoseContainYes(int width, std::function<void()> release, bool isResetPos);
  /// No: the displaced ornaments come back and the waiting one goes.
  void OnChoseContainNo();
  /// Restores a saved ornament at this slot, the object already made under it.
  void OnNormalInitData(DecorationPutType role, Pantrovia::DecorationType type, clay::Object* object,
                        std::function<void()> release);
  /// Removes the ornament standing here from every slot it takes; its card becomes free again.
  void OnJudgePutType();
  /// The slot an ornament restored here with `role` is aimed at (the middle of three, the right of two).
  DecoratePosItemControl* AnchorFor(DecorationPutType role);
  /// Whether an ornament saved here with `role` finds all its slots, and all of them free.
  bool CanRestore(DecorationPutType role);
  /// The slots the ornament standing here takes, this one included.
  const std::vector<clay::Ref<DecoratePosItemControl>>& Footprint() const { return _footprint; }
  bool IsAnchor() const { return _isAnchor; }
  void ShowCurrentObjShow();
  void OnSetCurrentobjectHide(int width);

  // ---- indicators ----
  /// Lit as the `i`-th slot of a hovered footprint: green when it fits, red when not; the ornament
  /// standing here hides unless it is the one being dragged.
  void OnSetHovered(int i, bool isYes, const std::string& draggedName);
  void OnSetHoveredOut();
  void ShowIdle();
  void HideIdle();
  void SetCurrentObjectShow();
  void OnChangeCurrentobjLayer(int layer);
  DecorateObjDragControl* OnGetObjDragControl() const;
  std::string OnGetCurrentDecorateName() const;
  clay::Object* StateYes() const { return _stateYes.Get(); }
  clay::Object* StateNo() const { return _stateNo.Get(); }
  clay::Object* StateIdle() const { return _stateIdle.Get(); }

 public:
  /// The slots an ornament `width` slots wide aimed at this slot takes; empty where it does not fit.
  std::vector<DecoratePosItemControl*> FootprintFor(int width);

 protected:
  void Occupy(const std::vector<DecoratePosItemControl*>& slots, clay::Object* object,
              Pantrovia::DecorationType type, std::function<void()> release);
  void HideCurrentobjHide();

  clay::Ref<DecoratePosItemControl> _leftItemCtrl, _rightItemCtrl;
  clay::Ref<clay::Object> _stateIdle, _stateYes, _stateNo;
  clay::Ref<clay::Object> _currentObject;
  clay::Ref<clay::Object> _tempObject;
  clay::Ref<DecorateDecorationScrollItem> _tempCard;
  std::function<void()> _UnUesdAction;
  std::vector<clay::Ref<DecoratePosItemControl>> _footprint;
  std::vector<clay::Ref<DecoratePosItemControl>> tempLists;
  bool _isAnchor = false;
  bool _isShow = true;
  bool _isIdleShown = false;

 public:
  BOOST_DESCRIBE_CLASS(DecoratePosItemControl, (clay::Component), (Direc, PutType, DecorateType), (), ())
};

class DecoratePosControl : public clay::Component {
 public:
  clay::Ref<clay::Transform> FloorPlane;
  /// Template of the cloth laid over a table that is not open yet.
  std::string ChairCloth;
  /// Templates of the slot indicators: the ornament fits, it does not fit, a free slot.
  std::string PosStateObj_Yes, posStateObj_No, posStateObj_Idle;
  clay::Ref<clay::Transform> SitPosALL;
  clay::Ref<clay::Transform> DecorationPosALL;
  clay::Ref<clay::Transform> DeskShowEffect;
  int32_t tempIndex = 0;

  /// The registry a slot (or anything under the registry's object) belongs to.
  static DecoratePosControl* Of(const clay::Object& object);
  /// The nearest ornament slot along `ray`, or null. With `accepting` it must also take an ornament
  /// `width` slots wide (fit test, lighting its slots): the nearest slot decides, as its preview showed,
  /// so an empty place or one where the ornament does not fit refuses rather than passing the drop to a
  /// slot behind it.
  static DecoratePosItemControl* SlotAlong(const clay::Ray& ray, int width, bool accepting);
  /// Collects the seats and slots and links the slots of the restaurant's layout.
  void InitData(bool isAscendStar, RestaurantType type);
  /// The six seat anchors; the first call covers the seats from `count` on (and the newest one after a
  /// star-up, to be revealed).
  std::vector<clay::Transform*> OnTakeSitPos(int count);
  void SetAscendStarDeskEffect();
  void ShowOtherDesk();
  void HideOtherDesk();
  void ShowDecorationInOrder();
  void HideDecorationInOrder();
  void OnChangeAllDecorationLayer(bool isDefault);
  DecoratePosItemControl* GetTargetPosItemName(const std::string& name) const;
  const std::vector<clay::Ref<DecoratePosItemControl>>& Slots() const { return _decorationItemCtrlLists; }
  /// One record per placed ornament, at the slot it was aimed at, so it comes back on the same slots;
  /// `drags` is refilled with the placed ornaments' drag components.
  std::vector<Data::Restaurant::DecorationItemInfo> OnGetCurrentDecorateItemInPos(
      std::vector<clay::Ref<DecorateObjDragControl>>& drags) const;
  std::vector<Data::Restaurant::DecorationItemInfo> OnGetCurrentDecorateItemInPos() const;

  // ---- indicators ----
  /// Remembers `slots` as the lit ones and lights each.
  void OnHoverdItemPos(const std::vector<DecoratePosItemControl*>& slots, bool isYes,
                       const std::string& draggedName);
  /// Puts out every lit slot and shows again what their lighting hid.
  void OnClearingAllItemPosEffect();
  void OnClearnOldHoveredLists() { OnClearingAllItemPosEffect(); }
  void OnShowIdleEffect();
  void OnHideIdleEffect();
  void ShowAllHideObject();
  const std::vector<clay::Ref<DecoratePosItemControl>>& Hovered() const { return _oldItemPosCtrLists; }
  clay::Object* TempDeskCloth() const { return tempDeskCloth.Get(); }

 private:
  /// Links the room's ornament slots as its profile lays them out: along each row from its left end to its
  /// right end, then the corners ({slot, left, right}).
  void LinkLayout(int count, const std::vector<std::vector<int>>& rows,
                  const std::vector<std::vector<int>>& corners);
  clay::Transform* OtherDeskSeat() const;

  std::vector<clay::Ref<clay::Transform>> _sitPosLists;
  std::vector<clay::Ref<clay::Transform>> _decorationPosLists;
  std::vector<clay::Ref<DecoratePosItemControl>> _decorationItemCtrlLists;
  std::vector<clay::Ref<clay::Object>> _rightContainer;
  std::vector<clay::Ref<DecorateMeshrenderControl>> ChairClothMeshrenderLists;
  std::vector<clay::Ref<DecoratePosItemControl>> _oldItemPosCtrLists;
  bool _isFirstInit = true;
  bool _isAscendStar = false;
  clay::Ref<clay::Object> tempDeskCloth;
  glm::vec3 _chairClothLocalPos{0};

 public:
  BOOST_DESCRIBE_CLASS(DecoratePosControl, (clay::Component),
                       (FloorPlane, ChairCloth, PosStateObj_Yes, posStateObj_No, posStateObj_Idle, SitPosALL,
                        DecorationPosALL, DeskShowEffect, tempIndex),
                       (), ())
};

}  // namespace Pantrovia
