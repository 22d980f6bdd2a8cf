/*
 * Runs the card lists of the decoration editor and passes a confirmed choice on to the room. Start
 * wires the cards: drags go to the scroll view, and a successful choice comes back through the
 * virtual OnPutSuccess. The floor, wallpaper and table lists answer it by telling DecorateManager
 * first and then moving the used mark. The ornament list keeps the empty base version, so nothing
 * is applied or marked here for it.
 */
#include "game/decorate/decorate_lists.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/project_layers.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace Pantrovia {

// Hands drags that begin on a card to the scroll view, so a swipe over the cards still scrolls the
// list. The callbacks hold a Ref and test it at each event, so they do nothing once the view is
// gone.
void DecorateScrollUIBase::Start() {
  _isStarted = true;
  clay::Ref<clay::ScrollRect> view = ScrollView;
  for (auto& card : itemBase) {
    if (!card) continue;
    card->Init(
        [view](clay::PointerEventData& e) {
          if (view) view->OnBeginDrag(e);
        },
        [view](clay::PointerEventData& e) {
          if (view) view->OnDrag(e);
        },
        [view](clay::PointerEventData& e) {
          if (view) view->OnEndDrag(e);
        });
    if (auto* choice = dynamic_cast<DecorateChoiceScrollItem*>(card.Get())) {
      choice->SetSuccessCallback(clay::Owned(this, [this](int value) { OnPutSuccess(value); }));
      choice->SetDragCallbacks(clay::Owned(this, [this] { OnStartDragItem(); }),
                               clay::Owned(this, [this] { OnEndDragItem(); }));
      clay::Ref<DecorateChoiceScrollItem> c = choice;
      choice->SetPreviewCallback({c, [c] { c->OnTap(); }});
    }
  }
}

void DecorateScrollUIBase::OnEnable() {
  if (!ScrollView) return;
  _t.Kill();
  // A list shown for the first time has not been laid out: its cards, centred on the view, grow to
  // both sides then, so the scroll is placed on the laid-out width.
  clay::LayoutGroup::LayoutTree(ScrollView->GetObject());
  if (!RestaurantCommonData::IsFirstDecorateGuid) {
    ScrollView->SetNormalizedPosition({0, 0});
    return;
  }
  // The opening slide runs from position 1 to 0 in half a second while IsFirstDecorateGuid is set.
  // Four cards or fewer get no slide.
  if (itemBase.size() < 5) return;
  ScrollView->SetNormalizedPosition({1, 0});
  clay::Ref<clay::ScrollRect> view = ScrollView;
  _t = clay::Tween::To<float>(
      this, [view] { return view ? view->NormalizedPosition().x : 0.f; },
      [view](float x) {
        if (view) view->SetNormalizedPosition({x, 0});
      },
      0.f, kMoveTime);
}

void DecorateScrollUIBase::OnDisable() {
  // The slide is stopped before the reset, so it cannot write its own position over the 0.
  _t.Kill();
  if (ScrollView) ScrollView->SetNormalizedPosition({0, 0});
}

void DecorateScrollUIBase::OnFirstInit(const std::string& name) {
  for (auto& card : itemBase) {
    if (!card) continue;
    card->IsBought = true;
    card->IsUsed = card->DecorateItem.ItemName == name;
    card->OnInitUIImageState();
  }
}

// Leaves IsUsed alone, unlike OnFirstInit: no single name can stand for a tab whose items may be
// in the room several at a time.
void DecorateScrollUIBase::OnFirstInitWithDecoration() {
  for (auto& card : itemBase) {
    if (!card) continue;
    card->IsBought = true;
    card->OnInitUIImageState();
  }
}

void DecorateScrollUIBase::OnInitScriptsObjectData(const DecorateItemScriptsObject& catalogue) {
  for (auto& card : itemBase) {
    if (!card) continue;
    // The first row with the card's ID wins. A card without a row keeps the data it already had.
    for (const auto& row : catalogue.Items)
      if (row.ItemID == card->ID) {
        card->OnInitItemScriptsObject(row);
        break;
      }
  }
}

void DecorateScrollUIBase::OnStartDragItem() { clay::LogInfo("开始实例化3D模型替换UI图"); }
void DecorateScrollUIBase::OnEndDragItem() { clay::LogInfo("重置模型 UI图替换3D模型"); }

// Sets the mark on all cards rather than just the chosen one, which also clears the previous
// choice: after 2 replaces 1, card 1 becomes unused in the same pass.
void DecorateScrollUIBase::MarkUsed(int value) {
  for (auto& card : itemBase) {
    if (!card) continue;
    card->IsUsed = card->Value() == value;
    card->OnInitUIImageState();
  }
}

// The number is both the enumeration value given to the editor and the one MarkUsed compares with
// the cards' Value(), so the two numberings must agree.
void DecorateFloorScrollUI::OnPutSuccess(int value) {
  if (auto* editor = DecorateManager::Instance()) editor->SetFloorData(FloorType(value));
  MarkUsed(value);
}
void DecorateWallScrollUI::OnPutSuccess(int value) {
  if (auto* editor = DecorateManager::Instance()) editor->SetWallData(WallType(value));
  MarkUsed(value);
}
void DecorateChairScrollUI::OnPutSuccess(int value) {
  // The true asks for the appearance effect on the new tables; set-up passes false.
  if (auto* editor = DecorateManager::Instance()) editor->SetSitData(ChairType(value), true);
  MarkUsed(value);
}

}  // namespace Pantrovia
