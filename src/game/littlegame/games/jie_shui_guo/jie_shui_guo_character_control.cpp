/*
 * Turns a finger's drag into the chef's sideways movement and keeps the whole drawn chef in its
 * player's part of the screen. InitCharacterData must come first, since it records the start
 * position, the camera and the drag plane. A drag's start works out the allowed x range from the
 * chef's outline; each drag event then casts a ray, clamps the x it hits and turns the chef.
 * SetHit and Stop both end the drag and forbid new ones, but SetHit starts Recover, which allows
 * them again, while Stop cancels it.
 */
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_character_control.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderers.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/display/cook_meal_pause_control.h"
#include "game/littlegame/effects/little_game_character_control.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_manager.h"

namespace Pantrovia::LittleGame::JieShuiGuo {

using Data::StorageData::PlayerStorageData;

namespace {
// How far each way from its start the chef's farthest place is sought, and how closely.
constexpr float kReach = 20, kCloseEnough = 1e-3f;

/// A box on the screen, in pixels.
struct ScreenBox {
  // Starts inside out, so the first point added sets both corners.
  glm::vec2 lo{1e9f}, hi{-1e9f};
  void Add(glm::vec2 p) { lo = glm::min(lo, p), hi = glm::max(hi, p); }
  bool Within(const ScreenBox& o) const {
    return glm::all(glm::greaterThanEqual(lo, o.lo)) && glm::all(glm::lessThanEqual(hi, o.hi));
  }
  bool Overlaps(const ScreenBox& o) const {
    return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
  }
};

/// The pause corners shown, each grown by `margin` pixels.
std::vector<ScreenBox> PauseCorners(float margin) {
  std::vector<ScreenBox> corners;
  for (auto* pause : clay::Object::FindObjectsOfType<CookMealPauseControl>())
    for (auto* button :
         {pause->BackButton.Get(), pause->PlayerOneBackButton.Get(), pause->PlayerTwoBackButton.Get()}) {
      // A hidden button takes no room from the chef.
      if (!button || !button->GetObject().ActiveInHierarchy()) continue;
      auto* rect = dynamic_cast<clay::RectTransform*>(&button->GetTransform());
      clay::Canvas* canvas = clay::Canvas::Of(button->GetObject());
      if (!rect || !canvas) continue;
      ScreenBox box;
      for (glm::vec3 corner : rect->WorldCorners()) box.Add(canvas->WorldToScreen(corner));
      box.lo -= margin, box.hi += margin;
      corners.push_back(box);
    }
  return corners;
}
}  // namespace

void JieShuiGuoCharacterControl::InitCharacterData(clay::Camera* mainCamera) {
  _moveTrans = &GetTransform();
  // Later moves change only x; y and z keep these values.
  _oriPos = GetTransform().Position();
  _mainCamera = mainCamera;
  auto look = PlayerStorageData::PlayerCharacterData();
  int player = Manager ? Manager->PlayerCode : 0;
  auto sex = player == 2 ? Configs::Character::CharacterSex::女 : look->Sex;
  if (auto made = ResourcesLoader::LoadLittleGameCharacter(sex)) {
    clay::Object* chef = Utility::InstantiateGO(made.get(), &GetTransform(), true, true);
    CharacterControl = chef ? chef->GetComponent<LittleGameCharacterControl>() : nullptr;
  }
  // Without a model the root can still be dragged: the outline stays empty and XRange sets no
  // bounds.
  if (CharacterControl) {
    CharacterControl->Init(look, false, LittleGameLevel::一阶);
    CharacterControl->InitToolData(Pantrovia::LittleGameType::接水果);
  }
  if (_mainCamera) _planeNormal = _mainCamera->GetTransform().Forward();
  _idleTime = kStun;
  SetCanDrag(true);
}

void JieShuiGuoCharacterControl::SetCanDrag(bool isCanDrag) {
  _isCanDrag = isCanDrag;
  // The manager is told the opposite, so Stop leaves it marked as hit too.
  if (Manager) Manager->SetIsHit(!isCanDrag);
}

glm::vec2 JieShuiGuoCharacterControl::ClampToPlay(glm::vec2 pointer) const {
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  int player = Manager ? Manager->PlayerCode : 0;
  float left = player == 2 ? w / 2 : 0, right = player == 1 ? w / 2 : w;
  // On a 1920 by 1080 screen with Edge 30, player one's x is held in 30 to 930 and player two's in
  // 990 to 1890. Each part must be at least twice Edge wide and high, as std::clamp needs its
  // bounds in order.
  return {std::clamp(pointer.x, left + Edge, right - Edge), std::clamp(pointer.y, Edge, h - Edge)};
}

void JieShuiGuoCharacterControl::TakeOutline() {
  if (!CharacterControl || !_outline.empty()) return;
  // The corners of the chef's drawn parts, from its root, as it stands; mirrored too, so the chef turned
  // either way while it runs fits the same room.
  glm::vec3 root = GetTransform().Position();
  for (auto* r : CharacterControl->GetObject().GetComponentsInChildren<clay::MeshRenderer>()) {
    auto bounds = r->LocalBounds();
    const glm::mat4& toWorld = r->GetTransform().LocalToWorld();
    for (int i = 0; i < 8; ++i) {
      // The three bits of i choose max or min for x, y and z: i = 5 gives max x, min y, max z.
      glm::vec3 local{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                      i & 4 ? bounds.max.z : bounds.min.z};
      // Measured from the root, the points can be tried at another x without moving the chef.
      glm::vec3 at = glm::vec3(toWorld * glm::vec4(local, 1)) - root;
      _outline.push_back(at);
      _outline.push_back({-at.x, at.y, at.z});
    }
  }
}

std::pair<float, float> JieShuiGuoCharacterControl::XRange() const {
  constexpr float kFar = 1e9f;
  if (!_mainCamera || _outline.empty()) return {-kFar, kFar};
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  int player = Manager ? Manager->PlayerCode : 0;
  ScreenBox play{{(player == 2 ? w / 2 : 0) + Edge, Edge}, {(player == 1 ? w / 2 : w) - Edge, h - Edge}};
  auto corners = PauseCorners(Edge);
  auto fits = [&](float x) {
    ScreenBox drawn;
    for (glm::vec3 p : _outline)
      drawn.Add(glm::vec2(_mainCamera->WorldToScreenPoint(p + glm::vec3(x, _oriPos.y, _oriPos.z))));
    if (!drawn.Within(play)) return false;
    return std::none_of(corners.begin(), corners.end(),
                        [&](const ScreenBox& c) { return drawn.Overlaps(c); });
  };
  float start = _oriPos.x;
  // No room even at the start: the range shrinks to that point, so a drag leaves the chef there.
  if (!fits(start)) return {start, start};
  auto farthest = [&](float way) {
    // Halving keeps `in` at a distance that fits and `out` at one that does not, so the result
    // fits. From 20 down to 0.001 takes 15 steps. The search relies on the room being unbroken
    // between the start and its edge.
    float in = 0, out = kReach;
    if (fits(start + way * out)) return start + way * out;
    while (out - in > kCloseEnough) {
      float mid = (in + out) / 2;
      (fits(start + way * mid) ? in : out) = mid;
    }
    return start + way * in;
  };
  return {farthest(-1), farthest(1)};
}

void JieShuiGuoCharacterControl::OnBeginDrag(clay::PointerEventData&) {
  if (!_isCanDrag) return;
  _isDraging = true;
  // The room the outline gives is taken at each drag's start, for the screen as it is then.
  TakeOutline();
  _range = XRange();
  if (CharacterControl) CharacterControl->PlayRun();
  if (_dragGuidEndCallback) {
    // Cleared before the call, so it runs once and may itself set a callback for the next drag.
    auto callback = std::move(_dragGuidEndCallback);
    _dragGuidEndCallback = nullptr;
    callback();
  }
}

void JieShuiGuoCharacterControl::OnDrag(clay::PointerEventData& e) {
  if (!_isCanDrag || !_isDraging || !_mainCamera || !_moveTrans) return;
  auto ray = _mainCamera->ScreenPointToRay(ClampToPlay(e.position));
  float facing = glm::dot(ray.direction, _planeNormal);
  // A ray almost parallel to the plane has no usable hit, and the division below would blow up.
  if (std::abs(facing) < 1e-5f) return;
  // The distance along the ray to the plane through the start position. For a plane 10 ahead and a
  // ray direction of (0.6, 0, 0.8) it is 10 / 0.8 = 12.5, and the hit lies 7.5 to the side.
  float distance = glm::dot(_oriPos - ray.origin, _planeNormal) / facing;
  glm::vec3 hit = ray.origin + ray.direction * distance;
  float x = std::clamp(hit.x + DragOffset.x, _range.first, _range.second);
  // When x does not change, as at an end of the range, the chef keeps facing as before.
  float was = _moveTrans->Position().x;
  // The camera faces the chef: the screen's right is the world's -x, whichever way a half is turned.
  if (CharacterControl && x != was) {
    if (x < was)
      CharacterControl->SetRightRun();
    else
      CharacterControl->SetLeftRun();
  }
  _moveTrans->SetPosition({x, _oriPos.y, _oriPos.z});
}

void JieShuiGuoCharacterControl::OnEndDrag(clay::PointerEventData&) {
  _isDraging = false;
  if (CharacterControl) CharacterControl->StopRun();
}

void JieShuiGuoCharacterControl::SetHit() {
  // A finger still down moves nothing after the recovery until a new drag starts.
  _isDraging = false;
  SetCanDrag(false);
  // A second hit restarts the wait: hit at 0 and at 0.6 seconds, the chef is free at 1.6.
  if (_currentIdleRoutine) StopCoroutine(_currentIdleRoutine);
  if (CharacterControl) {
    CharacterControl->PlayHit();
    CharacterControl->StopRun();
    CharacterControl->ShowShakeEffect();
  }
  _currentIdleRoutine = StartCoroutine(Recover(), "Recover");
}

clay::Routine JieShuiGuoCharacterControl::Recover() {
  co_await clay::Seconds(_idleTime);
  if (CharacterControl) CharacterControl->StopShakeEffect();
  SetCanDrag(true);
}

void JieShuiGuoCharacterControl::Stop() {
  for (auto& c : BoxCollidets)
    if (c) c->SetEnabled(false);
  _isDraging = false;
  SetCanDrag(false);
  // A pending Recover would allow dragging again. It would also have ended the shake, so that is
  // done below instead.
  if (_currentIdleRoutine) StopCoroutine(_currentIdleRoutine);
  if (CharacterControl) {
    CharacterControl->StopRun();
    CharacterControl->StopShakeEffect();
  }
}

}  // namespace Pantrovia::LittleGame::JieShuiGuo
