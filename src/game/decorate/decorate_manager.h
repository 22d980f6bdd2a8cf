#pragma once
// The decoration editor's controller: built once at set-up, it dresses the room from the saved decoration
// record (floor, wallpaper, the table-and-chair sets laid out at the open seats, one more table per star
// up to six, and the ornaments in their wall slots), opens the sliding panel of four catalogue tabs when
// the player chooses to decorate, and on completion saves the record, scores the room for the settlement
// and hands the current tables to the service floor. Every item is free.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/singleton/singleton.h"
#include "game/decorate/decorate_item.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/data/decoration_types.h"
#include "game/foundation/data/restaurant_decorate_data.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia {

class DecorateChoiceButtonManager;
class DecorateDeskControl;
class DecorateObjDragControl;
class DecoratePosControl;

/// The editor's complete button: its own sound on every press.
class DecorateCompleteButton : public CommonUIButtonBase {
 public:
  static constexpr const char* kPressSound = AudioKeys::Effect::CTXS17009;

 protected:
  const char* PressSound() const override { return kPressSound; }

 public:
  BOOST_DESCRIBE_CLASS(DecorateCompleteButton, (CommonUIButtonBase), (), (), ())
};

class DecorateManager : public Singleton<DecorateManager> {
 public:
  // The complete button comes to rest just under the corner's back button, at the screen's right edge,
  // where at every screen shape it covers only the wall and none of the room's counter.
  static constexpr float kCompleteShownY = 190, kCompleteHiddenY = 550;
  static constexpr float kShowSeconds = 0.35f, kHidePanelSeconds = 0.25f, kHideButtonSeconds = 0.15f;
  static constexpr float kHandOverDelay = 2.5f;

  Data::Restaurant::RestaurantDecorateData* CurrentDecorateData = nullptr;
  /// The sliding panel with the tabs and lists; shown at y 0, hidden where it stands at the first opening.
  clay::Ref<clay::RectTransform> UIContainer;
  clay::Ref<DecorateChoiceButtonManager> ButtonManager;
  clay::Ref<clay::RectTransform> CompleteButtonTrans;
  clay::Ref<DecorateCompleteButton> CompleteButton;

  void InitData();
  /// What setting the room up from its record reads by name: the four catalogues with their cards'
  /// pictures and the table set in use, with what the set's components load as they awake.
  static std::vector<std::shared_ptr<void>> ReadRoom(RestaurantType type,
                                                     const Data::Restaurant::RestaurantDecorateData& data);
  void OnStartDecorate();
  void SetTopLevelComplete();
  void ShowDeskByIndex(int index);
  void HideDeskByIndex(int index);
  void SetFloorData(FloorType floor);
  void SetWallData(WallType wall);
  void SetSitData(ChairType chair, bool isPutNew);
  /// Leaves the editor at once and goes back to the food menu.
  void SkipDecorateCallback();

  void ShowUIContainer(float delay);
  void HideUIContainer(bool isEndHide);
  /// Rebuilds the record's ornament list from the slots, then saves.
  void SaveDecorationData();
  void SaveDecorateData();
  void StarDecoratetionCanDrag();
  void StopDecoratetionCanDrag();
  void ShowDeskMaterial();
  void OnClickCompleteButtonCallback();
  void SetPutNewDecorate() { _isTakeNew = true; }
  /// The decoration score of the current record, handed to the day for the settlement.
  int SetCurrentDecorateData();

  std::vector<DecorateDeskControl*> CurrentDesks() const;
  const std::vector<clay::Ref<DecorateObjDragControl>>& PlacedOrnaments() const {
    return _decorateObjDragControl;
  }
  bool IsInit() const { return _isInit; }
  bool IsUIContainerShow() const { return _isUIContainerShow; }
  bool IsTakeNew() const { return _isTakeNew; }
  const std::vector<std::shared_ptr<DecorateItemScriptsObject>>& Catalogues() const {
    return ItemScriptsObjects;
  }

 protected:
  RestaurantType _currentRestaurantType = RestaurantType::西式;
  clay::Ref<DecoratePosControl> _decoratePosCtl;
  std::vector<clay::Ref<clay::Object>> _currentSitLists;
  std::vector<clay::Ref<DecorateDeskControl>> _currentDeskControlLists;
  /// The drag components of the placed ornaments.
  std::vector<clay::Ref<DecorateObjDragControl>> _decorateObjDragControl;
  std::vector<std::shared_ptr<DecorateItemScriptsObject>> ItemScriptsObjects;
  glm::vec2 _oriUIContainerPos{0};
  bool _isUIContainerShow = false;
  bool _isInit = false;
  bool _isTakeNew = false;
  clay::Tween _CompleteButtonTween, _panelTween, _buttonTween, _handOver;

 private:
  void HandOver();
  void RestoreDecorations();
  void LeaveEditor();

 public:
  BOOST_DESCRIBE_CLASS(DecorateManager, (Singleton<DecorateManager>),
                       (UIContainer, ButtonManager, CompleteButtonTrans, CompleteButton), (), ())
};

}  // namespace Pantrovia
