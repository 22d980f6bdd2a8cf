/*
 * Plays a challenge opponent from results fixed beforehand: it parks, holds or lays out the dishes
 * and fits pose, tools, shadow and sounds to the moment. The results have to be set before the
 * dishes, because SetDish copies the scores from them. SetDish detaches the dishes and parks them
 * at kAway, from where SetHoldDish or SetDishOnCart brings them under one of the AI's own points.
 * CheckIfFinisheDish chooses between holding and cooking by comparing times. The cook timer and
 * the spotlight at the end work apart from the AI.
 */
#include "game/cook/challenge/challenge_ai.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/scene/transform.h"
#include "framework/core/extension/transform_extension.h"
#include "game/cook/challenge/challenge_rules.h"
#include "game/cook/challenge/cook_challenge_manager.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {
using MVTools::Extension::TransformExtension;

// Each level's opening, dish-show, win and lose sounds.
constexpr const char* kLevelSounds[5][4] = {
    {AudioKeys::Effect::CTXS20112, AudioKeys::Effect::CTXS20002, AudioKeys::Effect::CTXS20001,
     AudioKeys::Effect::CTXS20003},
    {AudioKeys::Effect::CTXS20006, AudioKeys::Effect::CTXS20005, AudioKeys::Effect::CTXS20004,
     AudioKeys::Effect::CTXS20007},
    {AudioKeys::Effect::CTXS20010, AudioKeys::Effect::CTXS20009, AudioKeys::Effect::CTXS20008,
     AudioKeys::Effect::CTXS20011},
    {AudioKeys::Effect::CTXS20014, AudioKeys::Effect::CTXS20013, AudioKeys::Effect::CTXS20012,
     AudioKeys::Effect::CTXS20015},
    {AudioKeys::Effect::CTXS20018, AudioKeys::Effect::CTXS20017, AudioKeys::Effect::CTXS20016,
     AudioKeys::Effect::CTXS20019},
};
// The order must match the columns of kLevelSounds, as Sound uses these values as the column
// index.
enum Sounds { kOpening, kShowDish, kWin, kLose };

// Detaching comes first, so the dish no longer moves with its old parent and kAway is a world
// position.
void Away(FinishedDishBase& dish) {
  dish.GetObject().SetParent(nullptr, true);
  dish.GetTransform().SetPosition(ChallengeAI::kAway);
}

void SetActive(clay::Animator* anim, bool shown) {
  if (anim) anim->GetObject().SetActive(shown);
}
}  // namespace

void ChallengeAI::Awake() { _gop = GetObject().GetComponent<ObjectPosition>(); }

void ChallengeAI::OnDestroy() {
  // The dishes wait detached from the AI: they go with it.
  for (auto& d : DishList)
    if (d) clay::Object::Destroy(&d->GetObject());
  DishList.clear();
}

void ChallengeAI::SetPosition(glm::vec3 pos) { GetTransform().SetPosition(pos); }

void ChallengeAI::SetDishResult(std::vector<DishResult> results) {
  DishResultList = std::move(results);
  // Starts again from 0, so a second call replaces the total instead of adding to it: scores of 80
  // and 95 give 175 each time.
  FinalScore = 0;
  for (const auto& r : DishResultList) FinalScore += r.Score;
}

void ChallengeAI::SetDish(const std::vector<FinishedDishBase*>& dishes) {
  // Only the references are dropped; the dishes of an earlier call are not destroyed here.
  DishList.clear();
  for (FinishedDishBase* dish : dishes) {
    if (!dish) continue;
    DishList.emplace_back(dish);
    Away(*dish);
    // The name must match exactly. A dish without a result keeps the score it came with.
    for (const auto& r : DishResultList)
      if (r.DishName == dish->DishName) dish->Score = float(r.Score);
  }
}

int ChallengeAI::GetCookDishTime(const std::string& dishName) const {
  // A part of the name is enough and the first result that contains it wins, so an empty name
  // gives the first result's time. No match gives 0.
  for (const auto& r : DishResultList)
    if (r.DishName.find(dishName) != std::string::npos) return r.CookDuration;
  return 0;
}

bool ChallengeAI::CheckIfFinisheDish(const std::string& dishName, float playerDuration) {
  FinishedDishBase* mine = nullptr;
  size_t position = 0;
  for (size_t i = 0; i < DishList.size(); ++i) {
    if (!DishList[i]) continue;
    if (DishList[i]->DishName == dishName) {
      mine = DishList[i].Get();
      position = i;
    } else {
      Away(*DishList[i]);
    }
  }
  // The result is looked up by the dish's index in DishList, so both lists must run in the same
  // order. With a CookDuration of 90, a playerDuration of 80 leads to cooking and false, and 90 to
  // the held dish and true. An unknown name also ends in cooking.
  bool done = mine && position < DishResultList.size() &&
              playerDuration >= float(DishResultList[position].CookDuration);
  if (done)
    SetHoldDish(mine);
  else
    ShowCook();
  return done;
}

void ChallengeAI::SetHoldDish(FinishedDishBase* dish) {
  // Set here as well as in Pose, because a null dish returns before Pose is reached.
  if (Shadow) Shadow->IsFollow = false;
  // The effect hangs on the dish, not on the AI, so it would stay on the previous dish if it were
  // not destroyed before the next one is made.
  if (_effect) clay::Object::Destroy(_effect.Get());
  _effect = nullptr;
  if (!dish) return;
  if (auto* manager = CookChallengeManager::Current())
    if (auto effect = manager->DishEffectTemplate(dish->Score, dish->DishContainerType))
      _effect = clay::Object::Instantiate(*effect, &dish->GetObject());
  if (HoldDishPoint) dish->GetObject().SetParent(&HoldDishPoint->GetObject(), false);
  TransformExtension::Reset(dish->GetTransform());
  if (_gop) _gop->SetInformation("手捧菜", false, &GetTransform());
  ShowTool(false);
  _isHolding = true;
  Pose("捧菜", false);
}

void ChallengeAI::ShowCook() {
  if (Shadow) Shadow->IsFollow = false;
  // Shown before the trigger is set below, so that the trigger goes to an active object.
  ShowTool(true);
  if (_gop) _gop->SetInformation("做菜", false, &GetTransform());
  if (CookerAnim) CookerAnim->SetTrigger("Cook");
  _isHolding = false;
  Pose("Cook", false);
}

// Unlike ShowCook, this leaves the tool shown or hidden as it was.
void ChallengeAI::StandAtCart() {
  if (Shadow) Shadow->IsFollow = false;
  if (_gop) _gop->SetInformation("做菜", false, &GetTransform());
  _isHolding = false;
  Pose("Idle", false);
}

void ChallengeAI::EmptyHand() {
  if (_effect) clay::Object::Destroy(_effect.Get());
  _effect = nullptr;
  // Detaching shortens the child list, so child 0 is taken until none is left.
  if (HoldDishPoint)
    while (HoldDishPoint->GetObject().ChildCount() > 0) {
      clay::Object& held = HoldDishPoint->GetObject().Child(0);
      held.SetParent(nullptr, true);
      held.GetTransform().SetPosition(kAway);
    }
  ShowTool(false);
  _isHolding = false;
}

void ChallengeAI::SetDishOnCart() {
  if (!DishParent) return;
  auto& cart = DishParent->GetObject();
  // slots[i] is the cart place of dish i. With three dishes and the chicken last, 0 1 2 becomes 2
  // 1 0: the chicken gets the first place and dish 0 the third.
  std::vector<int> slots(DishList.size());
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = int(i);
  // A roast chicken stands in front, in the first slot.
  for (size_t i = 1; i < DishList.size(); ++i)
    if (DishList[i] && DishList[i]->DishName.find("烤鸡") != std::string::npos) std::swap(slots[0], slots[i]);
  for (size_t i = 0; i < DishList.size(); ++i) {
    // A dish whose slot lies beyond the cart's children stays where it is.
    if (!DishList[i] || slots[i] >= int(cart.ChildCount())) continue;
    DishList[i]->GetObject().SetParent(&cart.Child(size_t(slots[i])), false);
    TransformExtension::Reset(DishList[i]->GetTransform());
  }
}

std::string ChallengeAI::GetMockingVoiceString() const { return Challenge::MockingVoiceKey(Index); }
std::string ChallengeAI::GetUrgeVoiceString() const { return Challenge::UrgeVoiceKey(Index); }

// All triggers for AIAnim go through here, so the shadow setting and _pose change together with
// the pose. The pose is recorded even when there is no animator.
void ChallengeAI::Pose(const char* trigger, bool shadowFollows) {
  if (Shadow) Shadow->IsFollow = shadowFollows;
  if (AIAnim) AIAnim->SetTrigger(trigger);
  _pose = trigger;
}

void ChallengeAI::Sound(int which) const {
  // Levels count from 1 and table rows from 0: level 5 reads row 4. An Index outside 1 to 5 plays
  // nothing.
  if (Index < 1 || Index > 5) return;
  AudioPlayManager::PlayEffectSound(kLevelSounds[Index - 1][which]);
}

void ChallengeAI::ShowCart(bool shown) { SetActive(CartAnim.Get(), shown); }
void ChallengeAI::ShowTool(bool shown) { SetActive(CookerAnim.Get(), shown); }

void ChallengeAI::HideTools() {
  ShowTool(false);
  ShowCart(false);
}

void ChallengeAI::SetOpening() {
  Pose("Opening", true);
  Sound(kOpening);
}
void ChallengeAI::SetVsPos() { Pose("VS", false); }
void ChallengeAI::SetIdle() { Pose("Idle", false); }
void ChallengeAI::SetWalk() { Pose("Walk", true); }

void ChallengeAI::SetShowDish() {
  // This hides the cart too, so ShowCart has to come after it, and the cart's trigger after that.
  HideTools();
  Pose("ShowDish", true);
  ShowCart(true);
  if (CartAnim) CartAnim->SetTrigger("ShowDish");
  Sound(kShowDish);
}

// Both tools are put away first, since the AI may still have been cooking or showing its dishes.
void ChallengeAI::SetWin() {
  HideTools();
  Pose("Win", true);
  Sound(kWin);
}

void ChallengeAI::SetLose() {
  HideTools();
  Pose("Lose", true);
  Sound(kLose);
}

// Looks for the part in the clip path and in the state name, layer by layer, and returns the
// length of the first match whose clip loads. A match that fails to load does not end the search.
// The result is 0 when there is no animator, controller or usable clip.
float ChallengeAI::ClipLength(const char* part) const {
  if (!AIAnim || AIAnim->controller.empty()) return 0;
  auto controller = clay::Resources::Load<clay::AnimatorController>(AIAnim->controller);
  if (!controller) return 0;
  for (const auto& layer : controller->layers)
    for (const auto& state : layer.states)
      if (state.clip.find(part) != std::string::npos || state.name.find(part) != std::string::npos)
        if (auto clip = clay::Resources::Load<clay::AnimationClip>(state.clip)) return clip->length;
  return 0;
}

// ---- the cook timer ----

ChallengeTimeCounter* ChallengeTimeCounter::Current() {
  // A counter already waiting to be destroyed is passed over, so it cannot be picked in place of a
  // live one.
  for (auto* c : clay::Object::FindObjectsOfType<ChallengeTimeCounter>())
    if (c && !c->DestroyPending()) return c;
  return nullptr;
}

void ChallengeTimeCounter::Start() {
  if (GetObject().ChildCount() > 0) _counter = &GetObject().Child(0).GetTransform();
}

void ChallengeTimeCounter::Init(CookManager& manager) {
  manager.SetUpdateTimeCallback({this, [this](int time) { UpdateTime(time); }});
  // Sets the display to 0 at once instead of waiting for the manager's first report.
  UpdateTime(0);
}

void ChallengeTimeCounter::Show() {
  // Looked up again in case this is called before Start has found the child.
  if (!_counter && GetObject().ChildCount() > 0) _counter = &GetObject().Child(0).GetTransform();
  if (_counter) _counter->SetLocalScale(glm::vec3(1));
}

// Hiding only scales the child to zero. Nothing is deactivated, so times that arrive meanwhile
// still reach the text and are right when Show restores the scale.
void ChallengeTimeCounter::Hide() {
  if (!_counter && GetObject().ChildCount() > 0) _counter = &GetObject().Child(0).GetTransform();
  if (_counter) _counter->SetLocalScale(glm::vec3(0));
}

void ChallengeTimeCounter::UpdateTime(int time) {
  _time = time;
  // Beyond kShownUpTo the text keeps the last time it showed, while _time goes on counting.
  if (time <= kShownUpTo && TimeText) TimeText->text = fmt::format("{}s", time);
}

// ---- the dish show's spotlight ----

void ChallengeSpotLightControl::Show() {
  // The beams draw unlit: their tint is the unlit shader's colour.
  static constexpr const char* kTint = "_Color";
  for (auto& r : ChangeRenderers) {
    if (!r) continue;
    auto& material = r->GetMaterial();
    // The alpha found here is the goal of the fade, so it must be read before the next line sets
    // it to 0. With an alpha of 0.6, the beam stands at 0.3 when the tween is at 0.5.
    glm::vec4 to = material.GetColor(kTint, glm::vec4(1));
    material.SetColor(kTint, glm::vec4(glm::vec3(to), 0));
    // The tween outlives this loop, so it captures its own reference and tests it on each step in
    // case the renderer has gone.
    clay::Ref<clay::MeshRenderer> renderer = r;
    clay::Tween::To<float>(
        this, [] { return 0.f; },
        [renderer, to](float a) {
          if (renderer) renderer->GetMaterial().SetColor(kTint, glm::vec4(glm::vec3(to), a * to.w));
        },
        1.f, 1.f);
  }
  if (Effect) Effect->SetActive(true);
}

}  // namespace Pantrovia::Cook
