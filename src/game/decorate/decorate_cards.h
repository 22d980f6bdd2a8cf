#pragma once
// The cards of the decoration editor's catalogue lists. A card shows one catalogue row's icon and its
// thumbs-up points; a short tap applies a floor, wallpaper or set at once, a sideways swipe scrolls the
// list, an icon pulled up out of the list is dropped in the room, and the card of the current choice is
// greyed and cannot be picked again.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/decorate/decorate_item.h"
#include "game/foundation/data/decoration_types.h"

namespace Pantrovia {

class DecorateScrollUIBase;
class DecoratePosItemControl;

/// One card of a catalogue list.
class DecorateScrollItemBase : public clay::Component,
                               public clay::IPointerDownHandler,
                               public clay::IPointerUpHandler,
                               public clay::IPointerClickHandler,
                               public clay::IBeginDragHandler,
                               public clay::IDragHandler,
                               public clay::IEndDragHandler {
 public:
  static constexpr float kTapSeconds = 0.2f;

  Pantrovia::DecorateItem DecorateItem;
  clay::Ref<clay::RectTransform> IconTransform;
  glm::vec2 IconAnsPos{0, -7.5f};
  int32_t ID = 0;
  bool IsUsed = false;
  bool IsBought = false;
  clay::Ref<clay::Object> Image_Blue;
  clay::Ref<clay::Object> Image_Gray;
  clay::Ref<clay::Transform> Image_GrayMask;
  clay::Ref<clay::Object> Image_HandGood;
  bool IsUnlockInScene = false;

  void Update() override;
  /// The list's scroll view takes the gestures that start on the card.
  void Init(std::function<void(clay::PointerEventData&)> start,
            std::function<void(clay::PointerEventData&)> dragging,
            std::function<void(clay::PointerEventData&)> end);
  void SetPreviewCallback(clay::OwnedCallback<> tap) { _previrwCallback = std::move(tap); }
  virtual void OnInitItemScriptsObject(const Pantrovia::DecorateItem& row);
  virtual void OnInitUIImageState();
  /// The enumeration value the card stands for (its kind's member index).
  virtual int Value() const { return -1; }

  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void OnPointerClick(clay::PointerEventData& e) override;
  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;

 protected:
  clay::Image* IconImage() const;
  /// A drag that starts more upwards than sideways on a card in use pulls its icon out of the list.
  bool WantsPull(const clay::PointerEventData& e) const;
  /// Takes the icon out of the list to follow the finger.
  void PullIcon(clay::PointerEventData& e);
  void MoveIcon(const clay::PointerEventData& e);
  /// The icon goes home into its card and springs up there.
  void PutIconBack();
  /// Whether the finger is over the editor's panel (or any other widget) rather than the room.
  bool OverPanel(glm::vec2 screen) const;
  bool isDown = false;
  bool _isDragItem = false;
  clay::Ref<clay::Object> _iconOriginalParent;
  std::function<void(clay::PointerEventData&)> _onDragStart, _onDraging, _onDragEnd;
  clay::OwnedCallback<> _previrwCallback;
  float _clickTime = 0;
  bool _isClick = false;
  bool _handsMade = false;
  clay::Tween _iconTween;

 public:
  BOOST_DESCRIBE_CLASS(DecorateScrollItemBase, (clay::Component),
                       (DecorateItem, IconTransform, IconAnsPos, ID, IsUsed, IsBought, Image_Blue, Image_Gray,
                        Image_GrayMask, Image_HandGood, IsUnlockInScene),
                       (), ())
};

/// A floor, wallpaper or set card: a tap applies its value through the list, and so does its icon pulled
/// up out of the list and dropped on the room's floor (a floor or a set) or on a wall (a wallpaper).
class DecorateChoiceScrollItem : public DecorateScrollItemBase {
 public:
  static constexpr const char* DecorateTargetName_All = "拖拽落点_Other";
  static constexpr const char* DecorateTargetName_Wall = "拖拽落点_Wall";

  void SetSuccessCallback(clay::OwnedCallback<int> success) { _dragSuccessItemCallback = std::move(success); }
  void SetDragCallbacks(clay::OwnedCallback<> start, clay::OwnedCallback<> end) {
    _startDragItemCallback = std::move(start);
    _dragEndItemCallback = std::move(end);
  }
  /// The tap: apply as if dropped, let the panel bounce, then the kind's own after-effect.
  void OnTap();
  /// Where a drop lands: the first drop area of the card's kind along the room camera's ray, or null.
  clay::Object* DropAreaUnder(glm::vec2 screen) const;

  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;
  void OnApplicationFocus(bool focused) override;

 protected:
  virtual void AfterApply() {}
  /// The drop areas this kind lands on, and whether their name must be exactly that.
  virtual const char* TargetName() const { return DecorateTargetName_All; }
  virtual bool ExactTarget() const { return false; }
  /// Each drag event over the room, before the icon moves.
  virtual void WhileDragging() {}
  /// A drop, on the room or on the panel: the kind's own report, before and after the list hears of it.
  virtual void ReportBeforeEnd(bool) {}
  virtual void ReportAfterEnd(bool) {}
  virtual bool EndsDragOnFocusLoss() const { return true; }
  clay::OwnedCallback<int> _dragSuccessItemCallback;
  clay::OwnedCallback<> _startDragItemCallback, _dragEndItemCallback;

 public:
  BOOST_DESCRIBE_CLASS(DecorateChoiceScrollItem, (DecorateScrollItemBase), (), (), ())
};

class DecorateFloorScrollItem : public DecorateChoiceScrollItem {
 public:
  FloorType floorType = FloorType::地板1;
  int Value() const override { return int(floorType); }

 protected:
  void AfterApply() override;
  void WhileDragging() override;
  void ReportBeforeEnd(bool success) override;

 public:
  BOOST_DESCRIBE_CLASS(DecorateFloorScrollItem, (DecorateChoiceScrollItem), (floorType), (), ())
};

class DecorateWallScrollItem : public DecorateChoiceScrollItem {
 public:
  WallType wallType = WallType::墙纸1;
  int Value() const override { return int(wallType); }
  void OnPointerUp(clay::PointerEventData& e) override;

 protected:
  void AfterApply() override;
  const char* TargetName() const override { return DecorateTargetName_Wall; }
  void WhileDragging() override;
  void ReportAfterEnd(bool success) override;
  bool EndsDragOnFocusLoss() const override { return false; }

 public:
  BOOST_DESCRIBE_CLASS(DecorateWallScrollItem, (DecorateChoiceScrollItem), (wallType), (), ())
};

class DecorateChairScrollItem : public DecorateChoiceScrollItem {
 public:
  ChairType chairType = ChairType::桌椅1;
  int Value() const override { return int(chairType); }

 protected:
  void AfterApply() override;
  bool ExactTarget() const override { return true; }
  void ReportAfterEnd(bool success) override;

 public:
  BOOST_DESCRIBE_CLASS(DecorateChairScrollItem, (DecorateChoiceScrollItem), (chairType), (), ())
};

/// An ornament card: used while its ornament stands in the room; a tap does nothing.
class DecorateDecorationScrollItem : public DecorateScrollItemBase {
 public:
  /// The slot name mark (`DecorateTargetName_Decoration`).
  static constexpr const char* kTargetName = "位置";
  /// One metre of the ornament's copy under the finger, in canvas units.
  static constexpr float kCopyScale = 70;
  Pantrovia::DecorationType decorationType = Pantrovia::DecorationType::收藏柜;
  bool IsResetPos = false;
  int Value() const override { return int(decorationType); }
  /// The card's ornament is its catalogue row's: the panel is one for every restaurant, and the inn's row
  /// of this card is one of its own ornaments, not the diner's.
  void OnInitItemScriptsObject(const Pantrovia::DecorateItem& row) override;
  void OnSetUsed();
  void OnSetUnUsed();

  /// A pull upwards takes the ornament out of the list. Over the room the panel slides away, the ornament
  /// stands in the slot under the finger as a preview with the slots it would take lit green (red where
  /// it does not fit), and away from the slots a small copy rides under the finger. Dropped on a slot
  /// where it fits it waits there for the popup's answer, anywhere else it goes back.
  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;

  /// The snapped preview in the room and the copy under the finger, while a drag runs.
  clay::Object* Preview() const { return _currentObjInScene.Get(); }
  clay::Object* FreeCopy() const { return _currentObject.Get(); }

 private:
  /// The first slot under the finger; `accepting`: the first real one where this ornament fits.
  DecoratePosItemControl* SlotUnder(glm::vec2 screen, bool accepting) const;
  void ClearDragCopies();
  clay::Ref<DecoratePosItemControl> _tempDecoratePosItemControl;
  clay::Ref<clay::Object> _currentObjInScene;
  int _isCanPut = 0;
  bool _isCurrentObjInit = false;
  clay::Ref<clay::Object> _currentObject;

 public:
  BOOST_DESCRIBE_CLASS(DecorateDecorationScrollItem, (DecorateScrollItemBase), (decorationType, IsResetPos),
                       (), ())
};

}  // namespace Pantrovia
