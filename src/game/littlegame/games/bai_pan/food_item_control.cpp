/*
 * Runs the table of foods: spare or newly copied foods become options or faint outlines, and every
 * drop is answered here. The control first tops up the options, then picks the outlines from the
 * foods on the table, so GenerateExtraOptions has to run before GenerateTarget. A drag reports to
 * FoodItem, which passes the drop through its callbacks to the control; the control then sends the
 * food home, gives it a new rest place or puts it on the plate. Filling the last outline fires the
 * done callback, and the placed foods stay until the next GenerateTarget returns them to the pool.
 */
#include "game/littlegame/games/bai_pan/food_item_control.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/screen.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/effects/little_game_guid.h"

namespace Pantrovia::LittleGame::BaiPan {

namespace {
void ResetLocal(clay::Transform& t) {
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
}
// About its own up axis, whatever way it lies.
void TurnAboutUp(clay::Transform& t) {
  float turn = glm::radians(clay::Random::Range(0.f, 360.f));
  // The turn is multiplied on the right, so it acts in the food's own frame and a food tilted to
  // lie flat stays flat. On the left it would spin about the parent's up axis and change the tilt.
  t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(turn, glm::vec3(0, 1, 0)));
}
}  // namespace

// ---- FoodItem ----

void FoodItem::Awake() {
  _oriLocalPos = GetTransform().LocalPosition();
  _mat = ShareFoodMaterial(GetObject());
}

void FoodItem::AttachDrag() {
  // Without an Owner there is no camera or player code to attach with, so Start, Update, Enter and
  // SetTarget all try again. The code is read only at the one successful attach; a later SetGuide
  // does not reach a food already attached.
  if (_dragAttached || !Owner) return;
  _dragAttached = true;
  clay::Camera* camera = Owner->FoodCamera.Get();
  _drag.Attach(GetObject(), camera, GetTransform().Position(), Owner->PlayerCode(), true,
               clay::Owned(this, [this] { OnDown(); }),
               clay::Owned(this, [this](FoodDrop at) { OnDrop(at); }));
}

void FoodItem::Start() { AttachDrag(); }

void FoodItem::Update() {
  // A copy made after its owner's player code was set takes that player's touches.
  AttachDrag();
  _drag.Track();
}

void FoodItem::SetCallbacks(FoodCallback down, FoodCallback hitTarget, FoodCallback hitOptionArea,
                            FoodCallback hitNothing) {
  _downCallback = std::move(down);
  _hitTargetCallback = std::move(hitTarget);
  _hitOptionAreaCallback = std::move(hitOptionArea);
  _hitNothingCallback = std::move(hitNothing);
}

void FoodItem::SetZLayer(float z) {
  // A food on its way to the plate is still in the option list until its pop ends, so Restack can
  // reach it. Writing a row depth then would push it off its slot.
  if (_isMoveToTarget) return;
  clay::Transform& t = GetTransform();
  glm::vec3 p = t.LocalPosition();
  t.SetLocalPosition({p.x, p.y, z});
  _oriLocalPos.z = z;
}

// Call SetOption first: a reused food still has _isFinished set from ReturnItem, and the landing
// below would then leave its drag off.
void FoodItem::Enter(glm::vec3 from, glm::vec3 to, float delay) {
  clay::Transform& t = GetTransform();
  t.SetPosition(from);
  TurnAboutUp(t);
  AttachDrag();
  _drag.SetEnabled(false);
  clay::Tween::Move(t, to, kEnterSeconds)
      .SetOwner(this)
      .SetDelay(delay)
      .SetEase(clay::Ease::OutQuart)
      .OnComplete(clay::Owned(this, [this] {
        // The rest place is known only on landing, and it is where MoveBack later returns the
        // food.
        _oriLocalPos = GetTransform().LocalPosition();
        if (!_isFinished) _drag.SetEnabled(true);
      }));
}

void FoodItem::SetAlpha(float alpha) {
  if (_mat) SetFoodOpacity(*_mat, alpha);
}

// Without a material SetAlpha does nothing, and the food counts as fully opaque.
float FoodItem::Opacity() const { return _mat ? _mat->GetFloat("_Alpha", 1) : 1; }

void FoodItem::SetOption() {
  State = FoodState::选项;
  _isMoveToTarget = false;
  _isFinished = false;
  SetAlpha(1);
}

// Sits the outline exactly on its slot with a random turn. OnDropItemHitPlate later copies that
// turn to the placed food, so the two line up.
void FoodItem::SetTarget(clay::Transform& point) {
  State = FoodState::目标;
  GetObject().SetParent(&point.GetObject(), false);
  ResetLocal(GetTransform());
  TurnAboutUp(GetTransform());
  SetAlpha(kOutlineAlpha);
  AttachDrag();
  SetDragable(false);
}

void FoodItem::MoveBack() {
  _drag.SetEnabled(false);
  MoveFoodHome(*this, GetTransform(), _oriLocalPos, true, [this] {
    // _isFinished is checked on arrival, not at the start, because StopDrag may have run during
    // the trip home.
    if (!_isFinished) _drag.SetEnabled(true);
  });
}

void FoodItem::MoveToNewPos() {
  clay::Transform& t = GetTransform();
  if (Owner) {
    // MaxX is measured in the control's frame, so the world position is converted first. With MaxX
    // at 0, a drop at x 0.2 goes home and one at -0.3 stays.
    float x = Owner->GetTransform().InverseTransformPoint(t.Position()).x;
    if (x > Owner->MaxX) return MoveBack();
  }
  _oriLocalPos = t.LocalPosition();
  _drag.SetEnabled(false);
  // Ends the growth started by OnDown, which would otherwise compete with the scale back to 1.
  clay::Tweens::Kill(&t);
  clay::Tween::Scale(t, 1, kFoodHomeSeconds).SetOwner(this).OnComplete(clay::Owned(this, [this] {
    if (!_isFinished) _drag.SetEnabled(true);
  }));
}

void FoodItem::MoveToTarget(clay::Transform& point, glm::vec3 worldAngles, std::function<void()> callback) {
  _drag.SetEnabled(false);
  _isMoveToTarget = true;
  clay::Transform& t = GetTransform();
  // Keeps the world pose while changing parent; the angles and the zero local position set below
  // then snap the food onto the slot.
  GetObject().SetParent(&point.GetObject(), true);
  clay::Tweens::Kill(&t);
  t.SetEulerAngles(worldAngles);
  t.SetLocalPosition(glm::vec3(0));
  PopFood(*this, t, kPlacedPop, kPlacedUp, kPlacedDown, std::move(callback));
}

void FoodItem::Hide() {
  // Hiding only moves the food far aside, so the object stays active. Clearing the flag makes
  // OnDrop ignore a release that still arrives.
  _isBeenDragging = false;
  GetTransform().SetPosition(FoodItemControl::kAside);
}

void FoodItem::DestroySelf() { clay::Object::Destroy(&GetObject()); }

void FoodItem::SetDragable(bool dragable) {
  _drag.SetEnabled(dragable);
  // Set before MoveBack runs, so that a held food sent home by SetDragable(false) arrives with its
  // drag still off.
  _isFinished = !dragable;
  if (_isBeenDragging) {
    _isBeenDragging = false;
    MoveBack();
  }
}

void FoodItem::Recycle() {
  if (Owner) Owner->ReturnItem(this);
}

void FoodItem::OnDown() {
  _isBeenDragging = true;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS03003);
  clay::Transform& t = GetTransform();
  // Brings running tweens to their end values before removing them, so the held growth does not
  // start from a half-finished move.
  clay::Tweens::Complete(&t);
  clay::Tweens::Kill(&t);
  clay::Tween::Scale(t, kHeldScale, kHeldSeconds).SetOwner(this);
  if (_downCallback) _downCallback(this);
}

void FoodItem::OnDrop(FoodDrop at) {
  // SetDragable and Hide clear the flag in mid-drag, and a release after that must not count as a
  // drop.
  if (!_isBeenDragging) return;
  _isBeenDragging = false;
  // Stays off while the drop is answered. MoveBack and MoveToNewPos turn it on again when they
  // finish; a food placed on the plate keeps it off.
  _drag.SetEnabled(false);
  switch (at) {
    case FoodDrop::Plate:
      if (_hitTargetCallback) _hitTargetCallback(this);
      break;
    case FoodDrop::OptionArea:
      if (_hitOptionAreaCallback) _hitOptionAreaCallback(this);
      break;
    case FoodDrop::Nothing:
      if (_hitNothingCallback) _hitNothingCallback(this);
      break;
  }
}

// ---- FoodItemControl ----

void FoodItemControl::Awake() {
  // Holds indices into _itemList, so shuffling it leaves the templates in place. It is filled only
  // here, and later additions to _itemList would not be drawn.
  _orderList.clear();
  for (int i = 0; i < int(_itemList.size()); ++i) _orderList.push_back(i);
  // New options start just left of what the table's camera sees, and land between there and MaxX.
  float left = 0;
  if (FoodCamera && FoodGeneratePoint) {
    const glm::vec4 v = FoodCamera->viewport;
    float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
    // The viewport is in fractions of the screen: x 0.5 and width 0.5 on a 2000 pixel screen give
    // 1000 to 2000. Clamping drops any part beyond the screen.
    float x0 = std::max(0.f, v.x) * w, x1 = std::min(1.f, v.x + v.z) * w;
    float y0 = std::max(0.f, v.y) * h, y1 = std::min(1.f, v.y + v.w) * h;
    bool first = true;
    // All four corners are tried because the camera may be turned against this control, and then
    // any of them can be the leftmost.
    for (glm::vec2 corner : {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x0, y1), glm::vec2(x1, y1)}) {
      glm::vec3 world = FoodCamera->ScreenToWorldPoint({corner.x, corner.y, 1});
      float x = GetTransform().InverseTransformPoint(world).x;
      left = first ? x : std::min(left, x);
      first = false;
    }
    glm::vec3 p = FoodGeneratePoint->LocalPosition();
    FoodGeneratePoint->SetLocalPosition({left - 0.1f, p.y, p.z});
    left -= 0.1f;
  }
  // The margin undoes the 0.1 step and adds 0.15, so foods land inside the view. A view edge at
  // -0.8 gives -0.9, then -0.65, which beats a MinX of -1.
  _generateXRange = {std::max(left + 0.25f, MinX), MaxX};
}

void FoodItemControl::SetGuide(bool isGuide, int playerCode) {
  // IsGuide stays set and fixes the row spacing, while _isNeedHint drops at the first correct
  // placement and ends the hand.
  IsGuide = isGuide;
  _isNeedHint = isGuide;
  _playerCode = playerCode;
}

FoodItem* FoodItemControl::OptionShowing(PlatingFoodName name) const {
  for (const auto& o : _optionList)
    if (o && o->Name == name) return o.Get();
  return nullptr;
}

glm::vec3 FoodItemControl::ScreenOf(const clay::Transform& t) const {
  return FoodCamera ? FoodCamera->WorldToScreenPoint(t.Position()) : glm::vec3(0);
}

void FoodItemControl::GenerateExtraOptions(int total) {
  int current = int(_optionList.size());
  // Options left from the last plate count towards the total, so only the shortfall is made: 3 on
  // the table and a total of 5 add 2.
  if (current >= total) return;
  while (int(_layerZs.size()) < total) _layerZs.push_back(-float(_layerZs.size()) * kLayerDistance);
  Utility::OutOfOrder(_orderList);
  int missing = total - current;
  std::vector<PlatingFoodName> fresh;
  // The first pass takes only foods not yet on the table, which gives GenerateTarget as many
  // different kinds as possible.
  for (int i : _orderList) {
    if (int(fresh.size()) >= missing) break;
    auto& tpl = _itemList[size_t(i)];
    if (tpl && !OptionShowing(tpl->Name)) fresh.push_back(tpl->Name);
  }
  // Fewer different foods than options: the shuffled foods again from the first, repeating some.
  for (size_t i = 0; int(fresh.size()) < missing && !_orderList.empty(); i = (i + 1) % _orderList.size())
    if (auto& tpl = _itemList[size_t(_orderList[i])]) fresh.push_back(tpl->Name);
  // Closes the gaps left by placed foods, so old options hold layers 0 to current - 1 and new ones
  // follow. With 3 old options the next two lie at -0.3 and -0.4.
  Restack();
  if (!FoodGeneratePoint) return;
  clay::Transform& me = GetTransform();
  for (int k = 0; k < int(fresh.size()); ++k) {
    FoodItem* food = GetItem(fresh[size_t(k)]);
    if (!food) continue;
    food->GetObject().SetParent(&GetObject(), true);
    // A reused food may still have the turn and scale it had on a plate. Both are reset before
    // Enter, which adds its random turn to this one.
    food->GetTransform().SetLocalEulerAngles(OptionTurn);
    food->GetTransform().SetLocalScale(glm::vec3(1));
    glm::vec3 start =
        FoodGeneratePoint->Position() + FoodGeneratePoint->Forward() * _layerZs[size_t(current + k)];
    glm::vec3 local = me.InverseTransformPoint(start);
    // The tutorial's three foods get -0.14, 0 and 0.14, evenly spread; otherwise the offset is
    // random.
    float d = IsGuide ? float(k) * kGuideStep - kGuideStep : clay::Random::Range(-kRowSpread, kRowSpread);
    glm::vec3 land =
        me.TransformPoint({clay::Random::Range(_generateXRange.x, _generateXRange.y), local.y, local.z});
    land += FoodGeneratePoint->Up() * d;
    food->SetOption();
    food->SetCallbacks(clay::Owned(this, [this](FoodItem* f) { OnDownItem(f); }),
                       clay::Owned(this, [this](FoodItem* f) { OnDropItemHitPlate(f); }),
                       clay::Owned(this, [this](FoodItem* f) { OnDropItemHitOptionArea(f); }),
                       clay::Owned(this, [this](FoodItem* f) { OnDropItemHitNothing(f); }));
    food->Enter(start, land, float(k) * kEnterStagger);
    _optionList.emplace_back(food);
  }
}

void FoodItemControl::GenerateTarget(int targetCount, const std::vector<clay::Ref<clay::Transform>>& slots) {
  // The last plate's foods go back to the pool first, so the new outlines can reuse them.
  for (auto& f : _currentRightList) ReturnItem(f.Get());
  for (auto& f : _targetList) ReturnItem(f.Get());
  _currentRightList.clear();
  _targetList.clear();
  // Outlines are drawn from the kinds on the table, once each, so every outline has a matching
  // option and no food name fits two outlines.
  std::vector<PlatingFoodName> kinds;
  for (const auto& o : _optionList)
    if (o && std::find(kinds.begin(), kinds.end(), o->Name) == kinds.end()) kinds.push_back(o->Name);
  Utility::OutOfOrder(kinds);
  // Asking for 4 outlines with 3 kinds and 5 slots lays 3, and the shortfall is logged.
  int n = std::min({targetCount, int(kinds.size()), int(slots.size())});
  if (n < targetCount)
    clay::LogError("{}: a plate of {} outlines over {} foods and {} slots; the bake checks the recipes",
                   GetObject().Path(), targetCount, kinds.size(), slots.size());
  for (int k = 0; k < n; ++k) {
    if (!slots[size_t(k)]) continue;
    FoodItem* outline = GetItem(kinds[size_t(k)]);
    if (!outline) continue;
    outline->SetTarget(*slots[size_t(k)]);
    _targetList.emplace_back(outline);
  }
  clay::DelayedCall(this, kHintFirst, clay::Owned(this, [this] {
                      if (!_isNeedHint || _targetList.empty()) return;
                      // Both points are stored even while a food is held, because ShowHint reuses
                      // _guidePos2. That stays right since the first outline does not change
                      // before the first correct placement, which ends the hints.
                      _guidePos2 = ScreenOf(_targetList.front()->GetTransform());
                      FoodItem* from = OptionShowing(_targetList.front()->Name);
                      _guidePos1 = from ? ScreenOf(from->GetTransform()) : glm::vec3(0);
                      if (!_isGetItem)
                        LittleGameGuid::SetDragGuidShow(_guidePos1, _guidePos2, kHintPass, true, _playerCode);
                    }));
}

// Prefers a spare of the same food and copies the template only when there is none. Either way the
// food comes back parked aside, and the caller must place it. Null means no template has that name
// or the copy failed.
FoodItem* FoodItemControl::GetItem(PlatingFoodName name) {
  for (auto it = _itemPool.begin(); it != _itemPool.end(); ++it)
    if (*it && (*it)->Name == name) {
      FoodItem* found = it->Get();
      _itemPool.erase(it);
      return found;
    }
  for (const auto& tpl : _itemList) {
    if (!tpl || tpl->Name != name) continue;
    clay::Object* copy = Utility::InstantiateGO(&tpl->GetObject(), &GetTransform(), false, false);
    if (!copy) return nullptr;
    copy->SetActive(true);
    auto* food = copy->GetComponent<FoodItem>();
    if (!food) return nullptr;
    // Must be set before the food can attach its drag, which needs the owner's camera and player
    // code.
    food->Owner = this;
    food->Hide();
    return food;
  }
  return nullptr;
}

void FoodItemControl::ReturnItem(FoodItem* item) {
  if (!item) return;
  // A tween left running would pull the food back from its parking place.
  clay::Tweens::Kill(&item->GetTransform());
  // Takes the food off its plate slot, so a spare does not move with the plate.
  item->GetObject().SetParent(&GetObject(), true);
  item->SetDragable(false);
  item->Hide();
  _itemPool.emplace_back(item);
}

void FoodItemControl::StopDrag() {
  // A food held at this moment is let go and sent home by SetDragable.
  for (auto& o : _optionList)
    if (o) o->SetDragable(false);
}

void FoodItemControl::ClearOptions() {
  if (!_optionList.empty() && _optionList.front()) _optionList.front()->DestroySelf();
  _optionList.clear();
}

void FoodItemControl::OnDownItem(FoodItem* /*item*/) {
  _isGetItem = true;
  if (_isNeedHint) LittleGameGuid::HideGuid(_playerCode);
}

void FoodItemControl::MoveToEnd(FoodItem* item) {
  auto it = std::find_if(_optionList.begin(), _optionList.end(), [item](auto& o) { return o.Get() == item; });
  if (it != _optionList.end()) {
    // Copied before the erase, which invalidates the iterator.
    clay::Ref<FoodItem> keep = *it;
    _optionList.erase(it);
    _optionList.push_back(keep);
  }
  Restack();
}

void FoodItemControl::Restack() {
  while (_layerZs.size() < _optionList.size()) _layerZs.push_back(-float(_layerZs.size()) * kLayerDistance);
  // Depth follows list order. Dropping A from A, B, C gives B, C, A at 0, -0.1 and -0.2, so no two
  // options share a depth.
  for (size_t i = 0; i < _optionList.size(); ++i)
    if (_optionList[i]) _optionList[i]->SetZLayer(_layerZs[i]);
}

void FoodItemControl::OnDropItemHitPlate(FoodItem* item) {
  _isGetItem = false;
  auto open = std::find_if(_targetList.begin(), _targetList.end(),
                           [item](auto& t) { return t && t->Name == item->Name; });
  if (open == _targetList.end()) {
    // The wrong food, or its outline is filled already: refused, and back to the table.
    ShakeForRefusal(FoodCamera && FoodCamera->GetTransform().Parent() ? FoodCamera->GetTransform().Parent()
                                                                      : nullptr);
    if (_hitWrongCallback) _hitWrongCallback();
    OnDropItemHitNothing(item);
    return;
  }
  clay::Ref<FoodItem> outline = *open;
  clay::Transform* slot = outline->GetTransform().Parent();
  glm::vec3 angles = outline->GetTransform().EulerAngles();
  outline->Hide();
  if (slot) {
    // Without a pool in the scene the sparkle is skipped and the placement goes on.
    if (auto* effects = PutEffectPool::Instance()) effects->ShowPutEffect(*slot);
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS03001);
  _isNeedHint = false;
  if (!slot) return;
  clay::Ref<FoodItem> food(item);
  // The lists change only in this callback, after the pop, so the plate counts as full once the
  // last food has settled. The refs are captured by value because the local variables are gone by
  // then.
  item->MoveToTarget(*slot, angles, clay::Owned(this, [this, outline, food] {
    auto& targets = _targetList;
    targets.erase(
        std::remove_if(targets.begin(), targets.end(), [&](auto& t) { return t.Get() == outline.Get(); }),
        targets.end());
    ReturnItem(outline.Get());
    auto& options = _optionList;
    options.erase(
        std::remove_if(options.begin(), options.end(), [&](auto& o) { return o.Get() == food.Get(); }),
        options.end());
    // Kept here, not in the pool, so the food stays visible on the plate until the next
    // GenerateTarget.
    _currentRightList.push_back(food);
    if (_targetList.empty() && _doneOneCallback) _doneOneCallback();
  }));
}

void FoodItemControl::ShowHint() {
  if (_targetList.empty()) return;
  FoodItem* from = OptionShowing(_targetList.front()->Name);
  glm::vec3 start = from ? ScreenOf(from->GetTransform()) : glm::vec3(0);
  LittleGameGuid::SetDragGuidShow(start, _guidePos2, kHintPass, true, _playerCode);
}

clay::Routine FoodItemControl::WaitToShowHint() {
  co_await clay::Seconds(kHintAgain);
  // Checked again after the wait, since the child may have picked up a food or filled an outline
  // meanwhile.
  if (_isNeedHint && !_isGetItem) ShowHint();
}

void FoodItemControl::OnDropItemHitNothing(FoodItem* item) {
  _isGetItem = false;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS03002);
  // Has to come before MoveBack, which travels to the rest position whose depth Restack has just
  // updated.
  MoveToEnd(item);
  item->MoveBack();
  if (_isNeedHint) {
    // Restarts the wait, so quick misses in a row bring the hand back once, counted from the last.
    if (_waitHintCor) StopCoroutine(_waitHintCor);
    _waitHintCor = StartCoroutine(WaitToShowHint(), "WaitToShowHint");
  }
}

void FoodItemControl::OnDropItemHitOptionArea(FoodItem* item) {
  _isGetItem = false;
  // Sets the new depth first, because MoveToNewPos stores the current local position, depth
  // included, as the rest place.
  MoveToEnd(item);
  item->MoveToNewPos();
  if (_isNeedHint) ShowHint();
}

// ---- PutEffectPool ----

void PutEffectPool::ShowPutEffect(clay::Transform& targetPoint) {
  _putEffectPool.Show(*this, OriPutEffect.Get(), targetPoint);
}

void PutEffectPool::RecycleEffect(clay::Transform& effect) { _putEffectPool.Recycle(effect); }

}  // namespace Pantrovia::LittleGame::BaiPan
