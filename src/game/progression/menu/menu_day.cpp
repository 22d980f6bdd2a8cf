#include "game/progression/menu/menu_day.h"

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/decorate/decorate_manager.h"
#include "game/progression/restaurant_record.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/ui/guide_manager.h"
#include "game/restaurant/ui/restaurant_common_ui_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"

namespace Pantrovia::Menu {

namespace {

// Found without the singleton's complaint: a menu opened on its own has no restaurant day.
RestaurantManager* Day() { return clay::Object::FindObjectOfType<RestaurantManager>(); }

}  // namespace

RestaurantType MenuDay::Restaurant(RestaurantType fallback) {
  auto* day = Day();
  return day ? day->RestaurantType : fallback;
}

int MenuDay::Level(RestaurantType type) {
  auto* day = Day();
  return day ? int(day->RestaurantLevel) : int(Progression::RestaurantRecord(type)->RestaurantLevel);
}

void MenuDay::SaveData(RestaurantType type) {
  if (auto* day = Day()) {
    day->SaveData(false);
    return;
  }
  Progression::SaveRestaurantRecord(type);
}

void MenuDay::SendCollection(const std::string& step) {
  if (auto* day = Day()) day->SendCollection(step);
}

void MenuDay::InitCookerData() {
  if (auto* day = Day()) day->InitCookerData();
}

void MenuDay::OnDoneSelectFoods(const std::vector<FoodItem>& foods) {
  if (auto* day = Day()) day->OnDoneSelectFoods(foods);
}

void MenuDay::StartDecorate() {
  auto* day = Day();
  if (!day) return;
  day->StartDecorate();
  // The pause corner leaves the editor the way its own skip does.
  auto* corner = clay::Object::FindObjectOfType<RestaurantCommonUIManager>();
  auto* ui = day->RestaurantUIManager.Get();
  if (corner && corner->PauseControl && ui && ui->DecorateManager) {
    clay::Ref<DecorateManager> editor = ui->DecorateManager;
    corner->PauseControl->SetReturnFromOutSide([editor] {
      if (editor) editor->SkipDecorateCallback();
    });
  }
}

void MenuDay::ShowUnclickPanel() {
  if (auto* day = Day(); day && day->RestaurantUIManager) day->RestaurantUIManager->ShowUnclockPanel();
}

namespace {

/// The second hole's size over its button's: the button pulses to 1.1.
constexpr float kSecondHoleRoom = 1.12f;
/// Room between a target's edge and the frame round it, in canvas units: the frame's rim is drawn just
/// inside the hole, and must not cut the target (or the tick on a picked card).
constexpr float kHoleMargin = 10;

// Each new hole, and each hiding, ends the follow of the hole before it.
uint64_t gGuideGeneration = 0;

glm::vec2 GuideScreenPoint(clay::Transform& target) {
  // A widget's place on the screen is its own canvas's business (an overlay has no camera).
  if (auto* canvas = clay::Canvas::Of(target.GetObject())) return canvas->WorldToScreen(target.Position());
  auto* day = Day();
  clay::Camera* ui = day && day->RestaurantUIManager ? day->RestaurantUIManager->UICamera.Get() : nullptr;
  return ui ? glm::vec2(ui->WorldToScreenPoint(target.Position())) : glm::vec2(target.Position());
}

// The hole keeps over its target while the menu grows, springs or moves: a hole placed once, from a
// panel still springing open, stood beside the button it meant and let nothing else be touched.
clay::Routine FollowGuideTarget(clay::Ref<clay::Transform> target, uint64_t generation) {
  bool shown = false;
  glm::vec2 placed{-1e9f};
  while (target && generation == gGuideGeneration) {
    co_await clay::NextFrame{};
    auto* mask = GuideManager::Current();
    if (!target || generation != gGuideGeneration || !mask || !mask->MaskObj) co_return;
    bool active = mask->MaskObj->ActiveSelf();
    if (shown && !active) co_return;  // hidden by its lesson
    shown |= active;
    glm::vec2 screen = GuideScreenPoint(*target);
    if (glm::distance(screen, placed) < 0.25f) continue;
    placed = screen;
    GuideManager::SetMaskPos(screen);
  }
}

}  // namespace

void MenuDay::SetGuideMask(clay::Transform* target, float width, float height, int scaleType) {
  if (!target) return;
  uint64_t generation = ++gGuideGeneration;
  glm::vec2 size = GuideHoleSize(target, {width, height});
  GuideManager::SetMask(GuideScreenPoint(*target), size.x, size.y, GuideMaskScaleType(scaleType), true,
                        GuideMaskType::实边);
  if (target->GetObject().ActiveInHierarchy())
    clay::StartRoutine(&target->GetObject(),
                       FollowGuideTarget(clay::Ref<clay::Transform>(target), generation), "GuideFollow");
}

void MenuDay::ScaleGuideMask(float width, float height, float duration, std::function<void()> done) {
  if (!GuideManager::Current()) {
    if (done) done();
    return;
  }
  GuideManager::Scale2Size({width, height}, duration, std::move(done));
}

void MenuDay::ShowSecondGuideMask(clay::Transform* next) {
  if (next) {
    glm::vec2 size = GuideHoleSize(next, {0, 0}) * kSecondHoleRoom;
    GuideManager::SetSecondMaskHole(GuideScreenPoint(*next), size.x, size.y);
  }
  GuideManager::ShowSecondMask();
}

glm::vec2 MenuDay::GuideHoleSize(clay::Transform* target, glm::vec2 least) {
  auto* rect = dynamic_cast<clay::RectTransform*>(target);
  auto* canvas = target ? clay::Canvas::Of(target->GetObject()) : nullptr;
  if (!rect || !canvas || canvas->ScaleFactor() <= 0) return least;
  // Every canvas of the day counts the same reference units, so the mask's units are the target's own.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const glm::vec3& corner : rect->WorldCorners()) {
    glm::vec2 s = canvas->WorldToScreen(corner);
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  return glm::max(least, (hi - lo) / canvas->ScaleFactor() + glm::vec2(2 * kHoleMargin));
}

void MenuDay::HideGuideMasks() {
  ++gGuideGeneration;
  GuideManager::HideMask();
  GuideManager::HideSecondMask();
}

}  // namespace Pantrovia::Menu
