/*
 * Carries plates along a curve and reports back when one stands ready for food. PlateControl::Move
 * sets the live plates going and Update steps them each frame; a plate's Advance turns metres into
 * waypoints passed, and reaching the wait point calls OnPlateMoveToTagetPos, which pauses the belt
 * and, in arcade mode, adds a plate. PutInPlate then sends a food's slices to the plate named by
 * _currentPlateIndex. That index counts into _plates, whose entries outlive their plates. Start
 * has to run first, since it fills the list and wires the callbacks.
 */
#include "game/littlegame/games/ri_shi_liao_li/plate_belt.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/games/ri_shi_liao_li/chop_items.h"

namespace Pantrovia::LittleGame::RiShiLiaoLi {

namespace {
// The waiting plate's dish grows to take the dish and shrinks back as it leaves.
constexpr float kTargetScale = 0.5f, kTravelScale = 0.3f, kScaleSeconds = 0.3f;
// Offsets of the dish within its plate, so they never disturb the plate's own position on the
// curve.
constexpr glm::vec3 kTargetLift{0, 0.052f, 0}, kTravelLift{0, 0.01f, 0};
// Each slice flies to its slot in this long, one after another.
constexpr float kLaySeconds = 0.3f, kLayStagger = 0.1f;
// The texture's full scroll takes five seconds, but an arriving plate cuts it short; the callback
// time runs from the start of the move, not from the arrival.
constexpr float kBeltSeconds = 5, kMoveCallback = 0.3f;
// Straight pieces used to measure one curve segment: more of them measure closer but cost more, as
// Advance and DistanceTo measure again on each call.
constexpr int kSamples = 12;
constexpr const char* kBeltOffset = "_MainTex_ST";

// A plate past the path's end may still be referenced while its destruction is pending, so both
// conditions are tested.
bool Live(const clay::Ref<PlateItem>& plate) { return plate && !plate->GetObject().DestroyPending(); }
}  // namespace

// ---- PlateItem ----

clay::Transform* PlateItem::PlateTransform() const {
  clay::Object& self = GetObject();
  return self.ChildCount() ? &self.Child(0).GetTransform() : nullptr;
}

// Needs a non-empty path and `i` from 0 to the last index; Advance checks the path's size before
// it comes here.
glm::vec3 PlateItem::At(int i, float t) const {
  int last = LastWayPointIndex();
  glm::vec3 p1 = WayPoints[size_t(std::clamp(i, 0, last))],
            p2 = WayPoints[size_t(std::clamp(i + 1, 0, last))];
  // The ends are mirrored, so the curve leaves the first waypoint and reaches the last head-on.
  glm::vec3 p0 = i > 0 ? WayPoints[size_t(i - 1)] : p1 + (p1 - p2);
  glm::vec3 p3 = i + 2 <= last ? WayPoints[size_t(i + 2)] : p2 + (p2 - p1);
  return Utility::CatmullRomPoint(p0, p1, p2, p3, t);
}

// The floor keeps the division in Advance defined when two waypoints coincide; such a segment is
// also passed at once, because its length does not exceed kReached.
float PlateItem::SegmentLength(int i) const {
  float length = 0;
  glm::vec3 last = At(i, 0);
  for (int k = 1; k <= kSamples; ++k) {
    glm::vec3 p = At(i, float(k) / kSamples);
    length += glm::length(p - last);
    last = p;
  }
  return std::max(length, 1e-4f);
}

// Skips OnWayPointChange, so placing a plate on the wait point neither grows it nor fires its
// callback. Start therefore calls SetTarget itself for the leading plate.
void PlateItem::InitWatPoint(int index) {
  if (WayPoints.empty()) return;
  _index = std::clamp(index, 0, LastWayPointIndex());
  _along = 0;
  GetTransform().SetLocalPosition(WayPoints[size_t(_index)]);
}

void PlateItem::SetWayPointCallback(int index, std::function<void(PlateItem*)> callback) {
  _callbackIndex = index;
  _callback = std::move(callback);
}

void PlateItem::Move() {
  if (_index < LastWayPointIndex()) _moving = true;
}

void PlateItem::Pause() { _moving = false; }

// One call may pass several waypoints, the remainder carrying over: 0.5 m on a fresh 0.3 m segment
// leaves 0.2 m in the next. It does not look at _moving; Update picks who rides.
void PlateItem::Advance(float distance) {
  if (WayPoints.size() < 2 || _index >= LastWayPointIndex()) return;
  _along += distance;
  float length = SegmentLength(_index);
  // A waypoint reached within a hair counts: the belt moves plates exactly onto the wait point.
  constexpr float kReached = 1e-4f;
  while (_along >= length - kReached) {
    // Within the kReached tolerance the difference can be slightly negative, hence the clamp to
    // zero.
    _along = std::max(_along - length, 0.f);
    ++_index;
    OnWayPointChange(_index);
    if (_index >= LastWayPointIndex()) return;
    length = SegmentLength(_index);
  }
  GetTransform().SetLocalPosition(At(_index, std::min(_along / length, 1.f)));
}

// With 0.2 m ridden of a 0.5 m segment 10 and another 0.5 m in segment 11, waypoint 12 is 0.8 m
// away. The huge answer for a waypoint reached or passed lets a served plate leave the wait point
// without holding the belt's step at zero.
float PlateItem::DistanceTo(int index) const {
  if (index <= _index) return std::numeric_limits<float>::max();
  float d = SegmentLength(_index) - _along;
  for (int i = _index + 1; i < index; ++i) d += SegmentLength(i);
  return d;
}

void PlateItem::OnWayPointChange(int index) {
  if (index <= LastWayPointIndex()) GetTransform().SetLocalPosition(WayPoints[size_t(index)]);
  // Growth starts one waypoint early, at 11 for a wait point of 12, so the dish swells while it is
  // still arriving.
  if (_callbackIndex == index + 1) SetTarget();
  if (index == _callbackIndex && _callback) _callback(this);
  if (index >= LastWayPointIndex()) {
    // Off the belt, with all it holds: a cut food's slices are its own parts, never pooled.
    _moving = false;
    clay::Object::Destroy(&GetObject());
  }
}

void PlateItem::SetTarget() {
  // SetTarget is called at the waypoint before and again on arrival; this guard keeps the second
  // call from restarting the tweens.
  if (_isTarget) return;
  _isTarget = true;
  if (clay::Transform* dish = PlateTransform()) {
    clay::Tween::Scale(*dish, kTargetScale, kScaleSeconds).SetEase(clay::Ease::Linear);
    clay::Tween::LocalMove(*dish, kTargetLift, kScaleSeconds).SetEase(clay::Ease::Linear);
  }
}

void PlateItem::ClearTarget() {
  _isTarget = false;
  if (clay::Transform* dish = PlateTransform()) {
    clay::Tween::Scale(*dish, kTravelScale, kScaleSeconds).SetEase(clay::Ease::Linear);
    clay::Tween::LocalMove(*dish, kTravelLift, kScaleSeconds).SetEase(clay::Ease::Linear);
  }
}

float PlateItem::SetFoodItem(ChopFoodItem& item) {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS08003);
  std::vector<clay::Transform*> slices = item.GetPieceList();
  int c = int(slices.size());
  clay::Transform* dish = PlateTransform();
  // The food's type doubles as the child index of its slot group, so the groups must stand in
  // FoodType order.
  clay::Object* group = dish && size_t(item.Type) < dish->GetObject().ChildCount()
                            ? &dish->GetObject().Child(size_t(item.Type))
                            : nullptr;
  for (int i = 0; i < c; ++i) {
    // Slices are taken from the back of the list: with four of them, slice 3 goes to slot 0 first
    // and slice 0 to slot 3 last.
    clay::Transform* slice = slices[size_t(c - 1 - i)];
    // A slice beyond the group's slots goes to the group itself; without a group the loop ends and
    // the slices stay where they are.
    clay::Object* slot = group && size_t(i) < group->ChildCount() ? &group->Child(size_t(i)) : group;
    if (!slot) break;
    slice->GetObject().SetParent(slot, true);
    float delay = kLayStagger * float(i);
    clay::Tween::LocalMove(*slice, glm::vec3(0), kLaySeconds).SetEase(clay::Ease::InOutQuad).SetDelay(delay);
    clay::Tween::LocalRotate(*slice, glm::vec3(0), kLaySeconds)
        .SetEase(clay::Ease::InOutQuad)
        .SetDelay(delay);
    clay::Tween::Scale(*slice, 1.f, kLaySeconds).SetEase(clay::Ease::InOutQuad).SetDelay(delay);
  }
  // This comes to 0.2 s for each slice after the first: 4 slices give 0.6 s, 8 give 1.4 s, and one
  // or none gives zero.
  return c > 1 ? kLaySeconds * float(c - 1) - kLayStagger * float(c - 1) : 0.f;
}

// ---- PlateControl ----

void PlateControl::Start() {
  GameMode = CookGameStartManager::Instance()->CurrentMode;
  if (ConveyorBeltRenderer && ConveyorBeltRenderer->MaterialCount() > 1) {
    // The scroll writes to a copy of the second material, so other users of the shared one keep
    // their offset.
    _beltMaterial = std::make_shared<clay::render::Material>(*ConveyorBeltRenderer->SharedMaterial(1));
    ConveyorBeltRenderer->SetSharedMaterial(_beltMaterial, 1);
  }
  _plates.clear();
  if (!Plate) return;
  for (int i = 0; i < kPlates; ++i) {
    PlateItem* plate = Plate.Get();
    if (i > 0) plate = clay::Object::Instantiate(Plate->GetObject(), &GetObject())->GetComponent<PlateItem>();
    plate->GetObject().SetName("Plate" + std::to_string(i));
    _plates.emplace_back(plate);
    // Plates 0 to 7 start on waypoints 1 to 8, plate 8 on 10 and plate 9 on the wait point, so the
    // highest index is served first.
    plate->InitWatPoint(i < 8 ? i + 1 : i == 8 ? 10 : WaitIndex);
    plate->SetWayPointCallback(WaitIndex,
                               clay::Owned(this, [this](PlateItem* p) { OnPlateMoveToTagetPos(p); }));
  }
  _currentPlateIndex = kPlates - 1;
  _plates.back()->SetTarget();
}

void PlateControl::Update() {
  // Collected before anything moves, because an arrival pauses every plate and may append to
  // _plates, which would upset a loop running over that list.
  std::vector<PlateItem*> moving;
  for (auto& p : _plates)
    if (Live(p) && p->IsMoving()) moving.push_back(p.Get());
  if (moving.empty() || !Plate) return;
  float step = Plate->Speed * clay::Clock::DeltaTime();
  // At 1.2 m/s a 0.02 s frame gives 0.024 m; if the nearest plate has only 0.01 m left, all ride
  // 0.01 m.
  for (PlateItem* p : moving) step = std::min(step, p->DistanceTo(WaitIndex));
  // All of them ride the same way, even when one's arrival stops the belt on the way.
  for (PlateItem* p : moving) p->Advance(step);
}

PlateItem* PlateControl::CurrentPlate() const {
  if (_currentPlateIndex < 0 || _currentPlateIndex >= int(_plates.size())) return nullptr;
  return Live(_plates[size_t(_currentPlateIndex)]) ? _plates[size_t(_currentPlateIndex)].Get() : nullptr;
}

void PlateControl::PutInPlate(ChopFoodItem& foodItem, std::function<void()> callback) {
  PlateItem* plate = CurrentPlate();
  float seconds = plate ? plate->SetFoodItem(foodItem) : 0;
  // Without a current plate the callback still comes, after no delay, so the caller's sequence
  // does not stall.
  clay::DelayedCall(this, seconds, std::move(callback));
}

void PlateControl::Move(std::function<void()> callback) {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS08004);
  // A plate gone off the end keeps its place in the list, so the indices hold; it is skipped.
  for (auto& plate : _plates) {
    if (!Live(plate)) continue;
    if (plate->IsTarget()) plate->ClearTarget();
    plate->Move();
  }
  if (_beltMaterial) {
    // The next scroll begins at whatever offset the last one had reached, so the texture does not
    // jump.
    _beltTween.Kill();
    glm::vec4 st = _beltMaterial->GetVector(kBeltOffset, {1, 1, 0, 0});
    std::shared_ptr<clay::render::Material> belt = _beltMaterial;
    _beltTween = clay::Tween::To<float>(
                     this,
                     [belt] {
                       return belt->GetVector(kBeltOffset, {1, 1, 0, 0}).z;
                     },
                     [belt, st](float x) {
                       belt->SetVector(kBeltOffset, {st.x, st.y, x, st.w});
                     },
                     st.z - BeltMoveOffset, kBeltSeconds)
                     .SetEase(clay::Ease::Linear);
  }
  // Outside arcade the index just counts down from 9. In arcade it goes 9 to 0, then jumps to 10,
  // the first added plate, and counts up from there.
  if (GameMode != Pantrovia::GameMode::街机模式)
    --_currentPlateIndex;
  else if (_currentPlateIndex == 0)
    _currentPlateIndex = kPlates;
  else if (_currentPlateIndex > kPlates - 1)
    ++_currentPlateIndex;
  else
    --_currentPlateIndex;
  clay::DelayedCall(this, kMoveCallback, std::move(callback));
}

void PlateControl::OnPlateMoveToTagetPos(PlateItem* plate) {
  if (plate) plate->SetTarget();
  for (auto& p : _plates)
    if (Live(p)) p->Pause();
  _beltTween.Kill();
  if (GameMode == Pantrovia::GameMode::街机模式) AddPlate();
}

void PlateControl::AddPlate() {
  // Copies should carry no food. Plate 0 is served only after the ninth move, while the list
  // reaches 16 entries by the seventh arrival; after that the last but one, still far up the belt,
  // is the model.
  PlateItem* from = int(_plates.size()) <= kCopiesOfFirst ? Plate.Get() : _plates[_plates.size() - 2].Get();
  if (!from || from->GetObject().DestroyPending())
    from = Live(_plates.back()) ? _plates.back().Get() : nullptr;
  if (!from) return;
  clay::Object* copy = clay::Object::Instantiate(from->GetObject(), &GetObject());
  copy->SetName("Plate" + std::to_string(_plates.size()));
  auto* plate = copy->GetComponent<PlateItem>();
  if (clay::Transform* dish = plate->PlateTransform()) {
    // The dish is put straight into its travelling pose, with tweens stopped first so that none
    // pulls it away again.
    clay::Tweens::Kill(dish);
    dish->SetLocalScale(glm::vec3(kTravelScale));
    dish->SetLocalPosition(kTravelLift);
  }
  _plates.emplace_back(plate);
  plate->InitWatPoint(1);
  plate->SetWayPointCallback(WaitIndex,
                             clay::Owned(this, [this](PlateItem* p) { OnPlateMoveToTagetPos(p); }));
}

}  // namespace Pantrovia::LittleGame::RiShiLiaoLi
