/*
 * Flies, cuts and puts away the thrown items, and runs the pumpkin's parts and the cut effects. A
 * launch stores the callbacks and aims the throw, Update moves the item by hand under the given
 * pull, and Cut ends an ordinary item's flight or counts one more cut on the hanging pumpkin.
 * Ordinary items and bombs finish in Recycle, which switches the object off, and OnDisable then
 * clears the flight state. Objects are used again, so Aim also has to undo what the last cut
 * changed.
 */
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_item_control.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/effects/shake_camera_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_input_control.h"
#include "ui/meshsplit/shatter_tool.h"

namespace Pantrovia::LittleGame::QieShuCai {

namespace {
constexpr int kLaunchSounds = 4;
constexpr float kBombRecycle = 0.02f, kCutRecycle = 2;
// A crazy throw flies flat and a little slower, kept within the play's width.
constexpr float kCrazySpeed = 0.8f, kCrazyMaxX = 18;
// The halves part along the cut's normal this fast, spinning, and are gone after a while.
constexpr float kHalvesApart = 3.5f, kHalvesSpin = 6, kHalvesLast = 2;
constexpr float kGrowSeconds = 0.3f;
// A jolted pumpkin part moves at this share of its speed for a moment.
constexpr float kJolt = 0.025f, kJoltSeconds = 0.02f;
}  // namespace

// ---- the pumpkin's parts ----

void QieShuiGuoPart::Start() {
  clay::Transform& t = Trans ? *Trans : GetTransform();
  // The rest pose is taken before any cut, for OnDisable to restore. Until it has been taken,
  // OnDisable leaves the transform alone.
  _restPosition = t.LocalPosition();
  _restAngles = t.LocalEulerAngles();
  _hasRest = true;
}

void QieShuiGuoPart::SetApart(glm::vec3, glm::vec3 gravity, bool isEndTool) {
  // Only the first cut since the part was last switched off picks a spin and zeroes the speed.
  // Later cuts keep both, so the part goes on the way it started.
  if (!_wasCut) {
    _gravity = gravity;
    _velocity = glm::vec3(0);
    glm::vec3 r(clay::Random::Range(-1.f, 1.f), clay::Random::Range(-1.f, 1.f),
                clay::Random::Range(-1.f, 1.f));
    // A random vector close to zero has no usable direction, so the up axis stands in for it.
    _spin = (glm::length(r) > 1e-4f ? glm::normalize(r) : glm::vec3(0, 1, 0)) * 10.f;
  }
  _isCut = _wasCut = true;
  if (isEndTool) {
    _offset = kJolt;
    // Ends an earlier jolt's timer, which would otherwise cut this jolt short.
    StopAllCoroutines();
    StartCoroutine(StopJolt(), "StopJolt");
  } else {
    _offset = 1;
  }
}

clay::Routine QieShuiGuoPart::StopJolt() {
  co_await clay::Seconds(kJoltSeconds);
  _isCut = false;
}

void QieShuiGuoPart::Update() {
  if (!_isCut) return;
  clay::Transform& t = Trans ? *Trans : GetTransform();
  float dt = clay::Clock::DeltaTime();
  // _offset slows the pull, the movement and the spin together. The spin has length 10 and is
  // multiplied by 10 again, so a freed part turns 100 degrees a second and a jolted one 2.5.
  _velocity += _gravity * dt * _offset;
  t.SetPosition(t.Position() + _velocity * dt * _offset);
  t.SetLocalPosition(t.LocalPosition() + SeparateDirection * dt * 0.5f * _offset);
  t.SetLocalEulerAngles(t.LocalEulerAngles() + _spin * dt * 10.f * _offset);
}

// Puts the part back in place when it is switched off, so the pumpkin is whole the next time it is
// shown.
void QieShuiGuoPart::OnDisable() {
  _isCut = _wasCut = false;
  if (!_hasRest) return;
  clay::Transform& t = Trans ? *Trans : GetTransform();
  t.SetLocalPosition(_restPosition);
  t.SetLocalEulerAngles(_restAngles);
}

// ---- the effects ----

clay::Object* QieShuCaiEffect::Show(const std::string& name, glm::vec3 at) {
  if (!EffectPool) return nullptr;
  clay::Object* effect = EffectPool->GetPooledObject(name, &GetObject());
  if (!effect) return nullptr;
  // Placed before it is switched on, so the effect doesn't appear for a moment where it was last
  // used.
  effect->GetTransform().SetPosition(at);
  effect->SetActive(true);
  StartCoroutine(RecycleEffect(effect), "RecycleEffect");
  return effect;
}

void QieShuCaiEffect::ShowEffect(const std::string& name, glm::vec2 pos) {
  Show(name, {pos.x, pos.y, Depth});
}

// The angle arrives counted anticlockwise from the screen's right and is negated for the effect's
// own turn. Player 2's effects stand at x -30, anyone else's at 0.
void QieShuCaiEffect::ShowKnifeEffect(float angle) {
  clay::LogInfo("{}", angle);
  if (clay::Object* slash = Show("南瓜刀痕", {PlayerCode == 2 ? -30.f : 0.f, 0, Depth}))
    slash->GetTransform().SetLocalEulerAngles({0, 0, -angle});
}

void QieShuCaiEffect::ShowEndEffect() { Show("南瓜爆开", {PlayerCode == 2 ? -30.f : 0.f, 0, Depth}); }

clay::Routine QieShuCaiEffect::RecycleEffect(clay::Ref<clay::Object> effect) {
  co_await clay::Seconds(kShowSeconds);
  // The effect may have been destroyed during the wait, so the reference is tested again.
  if (effect) effect->SetActive(false);
}

// ---- the thrown item ----

void QieShuCaiItemControl::Aim(glm::vec3 from, glm::vec3 to, glm::vec3 gravity) {
  _gravity = gravity;
  // Only the pull's strength is used here and the throw always starts upward. Update adds the pull
  // with its sign, so callers must pass one that points down. The lower bound avoids a division by
  // zero.
  float g = std::max(1e-3f, std::abs(gravity.y));
  // Time to rise to the target's height. With a rise of 4.9, a pull of 9.8 and 6 units to cross, t
  // is 1, the upward speed 9.8 and the sideways speed 3, so the peak is reached halfway across.
  float t = std::sqrt(2 * std::abs(to.y - from.y) / g);
  GetTransform().SetPosition(from);
  // Up to the target's height in t, and back to the start's height at the target's x after 2t.
  _velocity = {t > 0 ? (to.x - from.x) / (2 * t) : 0, t * g, 0};
  _spinSpeed = clay::Random::Range(0.5f, 1.5f);
  _cuts = 0;
  _cutDone = false;
  _hanging = false;
  // The scale is remembered once, at the first throw and so before any pumpkin growth. Reading it
  // at each throw would take a grown pumpkin's size for the normal one.
  if (!_hasTemplateScale) {
    _templateScale = GetTransform().LocalScale();
    _hasTemplateScale = true;
  }
  GetTransform().SetLocalScale(_templateScale);
  if (auto* collider = GetComponent<clay::Collider>()) collider->SetEnabled(true);
  if (Trans) Trans->GetObject().SetActive(true);
  if (NanGuaEffect) NanGuaEffect->SetActive(false);
}

void QieShuCaiItemControl::Launcher(glm::vec3 currentPosition, glm::vec3 targetPosition, glm::vec3 gravity,
                                    std::function<void(bool)> successCallback, bool isCrazyMode,
                                    std::function<void()> finishPumpkinCallback,
                                    QieShuCaiInputControl* InputControl) {
  if (!isCrazyMode) {
    // The bomb's sound loops until OnDisable stops it, so a bomb has to be switched off to fall
    // silent.
    if (QieShuCaiToolType == QieShuCaiToolType::炸弹)
      AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS10007);
    else if (QieShuCaiToolType == QieShuCaiToolType::南瓜)
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS10009);
    else
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS10001, kLaunchSounds, true);
  }
  _successCallback = std::move(successCallback);
  _finishPumpkinCallback = std::move(finishPumpkinCallback);
  _input = InputControl;
  _isInGuid = false;
  _startGuidCallback = nullptr;
  Aim(currentPosition, targetPosition, gravity);
  if (isCrazyMode) {
    // Must follow Aim, which sets the speed changed here. The upward part is dropped and the
    // sideways part slowed, then limited: 10 becomes 8, while 30 becomes 24 and is held at 18.
    _velocity = glm::vec3(0, 0, 0) + glm::vec3(_velocity.x, 0, 0);
    _velocity *= kCrazySpeed;
    _velocity.x = std::clamp(_velocity.x, -kCrazyMaxX, kCrazyMaxX);
  }
  _isStart = true;
  // An item nobody cuts is put away by this timer. The pumpkin gets none, since it has to hang
  // until its cuts are done.
  if (QieShuCaiToolType != QieShuCaiToolType::南瓜) _recycle = StartCoroutine(Recycle(kRecycle), "Recycle");
}

// No timer is started here, so a tutorial item can wait in the air as long as the player needs.
void QieShuCaiItemControl::LauncherInGuid(glm::vec3 currentPosition, glm::vec3 targetPosition,
                                          glm::vec3 gravity, std::function<void(bool)> successCallback,
                                          std::function<void()> startGuidCallback, bool isInGuid,
                                          std::function<void()> finishPumpkinCallback,
                                          QieShuCaiInputControl* InputControl) {
  _successCallback = std::move(successCallback);
  _startGuidCallback = std::move(startGuidCallback);
  _finishPumpkinCallback = std::move(finishPumpkinCallback);
  _isInGuid = isInGuid;
  _input = InputControl;
  Aim(currentPosition, targetPosition, gravity);
  _isStart = true;
}

bool QieShuCaiItemControl::IsCuttable() const {
  if (_cutDone || !GetObject().ActiveInHierarchy()) return false;
  // A pumpkin still in flight can't be cut. A tutorial item stays cuttable after it has stopped in
  // the air, when _isStart is already false.
  if (QieShuCaiToolType == QieShuCaiToolType::南瓜) return _hanging;
  return _isStart || _isInGuid;
}

void QieShuCaiItemControl::Update() {
  if (!_isStart) return;
  float dt = clay::Clock::DeltaTime();
  _velocity += _gravity * dt;
  clay::Transform& t = GetTransform();
  t.SetPosition(t.Position() + _velocity * dt);
  _angle -= dt * _spinSpeed;
  float sign = _isRotateLeft ? 1.f : -1.f;
  if (QieShuCaiToolType != QieShuCaiToolType::南瓜)
    t.SetEulerAngles({0, sign * _angle * 50, sign * _angle * 100});
  float y = t.Position().y;
  // The test for falling lets the item pass this height on its way up. Clearing _isStart stops
  // Update at its first line from then on, so the callback runs once.
  if (_isInGuid && _velocity.y < 0 && y < kGuideStop) {
    // The tutorial's item waits in the air for the child's stroke.
    _isStart = false;
    if (_startGuidCallback) _startGuidCallback();
  }
  if (QieShuCaiToolType == QieShuCaiToolType::南瓜 && _velocity.y < 0 && y < kPumpkinStop) {
    clay::LogError("Last True!!");
    // Tells the finger's control that strokes now slash; from here Cut accepts the pumpkin too.
    if (_input) _input->IsLast = true;
    StopAllCoroutines();
    _isStart = false;
    _hanging = true;
  }
}

void QieShuCaiItemControl::SplitWhole(glm::vec2 stroke) {
  if (!Whole || !Trans) return;
  clay::Transform& body = *Trans;
  // The halves are the item's own: a copy of its look beside it, which the mesh cut takes apart.
  clay::Object* holder = clay::Object::Instantiate(*Whole, GetObject().Parent());
  holder->SetName("Halves");
  holder->GetTransform().SetPosition(body.Position());
  holder->GetTransform().SetRotation(body.Rotation());
  holder->GetTransform().SetLocalScale(body.LossyScale());
  holder->SetActive(true);
  clay::Object* whole = holder->ChildCount() ? &holder->Child(0) : nullptr;
  auto* tool = whole ? whole->GetComponent<ShatterTool>() : nullptr;
  // Without a piece that can be split the copy is removed, and the cut still scores, just with no
  // halves to see.
  if (!tool) {
    clay::Object::Destroy(holder);
    return;
  }
  // A stroke too short to have a direction counts as a level one. A level stroke (1,0) gives the
  // normal (0,1), so one half goes up and the other down.
  glm::vec2 along = glm::length(stroke) > 1e-4f ? glm::normalize(stroke) : glm::vec2(1, 0);
  glm::vec3 normal(-along.y, along.x, 0);
  tool->Split({ShatterTool::PlaneThrough(body.Position(), normal)});
  // The new halves fly on with the item, apart along the cut, spinning, under the world's pull.
  int side = 0;
  for (size_t i = 0; i < holder->ChildCount(); ++i) {
    clay::Object& half = holder->Child(i);
    // Children already marked for destruction still count as children here; skipping them keeps
    // the two sides for the pieces that remain.
    if (half.DestroyPending()) continue;
    if (auto* rb = half.GetComponent<clay::Rigidbody>()) {
      rb->isKinematic = false;
      float s = side++ == 0 ? 1.f : -1.f;
      // The halves keep half of the item's speed, with any fall dropped. An item moving at (4,-6)
      // gives both halves (2,0), plus 3.5 along the normal, one each way.
      rb->SetVelocity(glm::vec3(_velocity.x, std::max(_velocity.y, 0.f), 0) * 0.5f +
                      normal * (s * kHalvesApart));
      rb->SetAngularVelocity(glm::vec3(0, 0, s * kHalvesSpin));
    }
  }
  clay::Object::Destroy(holder, kHalvesLast);
}

void QieShuCaiItemControl::Cut(glm::vec2 stroke) {
  if (QieShuCaiToolType == QieShuCaiToolType::南瓜) {
    if (!_hanging || _cutDone) return;
    clay::LogInfo("切到了 {}", _cuts);
    // The growth starts with the first cut only; later cuts would otherwise start it over.
    if (_cuts == 0) {
      if (NanGuaEffect) NanGuaEffect->SetActive(true);
      _grow = clay::Tween::Scale(GetTransform(), kPumpkinScale, kGrowSeconds);
    }
    ++_cuts;
    if (_cuts >= kPumpkinCuts) {
      _cutDone = true;
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS10010);
      if (NanGuaEffect) NanGuaEffect->SetActive(false);
      if (auto* collider = GetComponent<clay::Collider>()) collider->SetEnabled(false);
      // On the last cut the finish callback runs before the success callback below, which reports
      // every pumpkin cut, the last included. Swapping them would change what the game sees first.
      if (_finishPumpkinCallback) _finishPumpkinCallback();
      for (auto& part : Parts)
        if (part) part->SetApart(_velocity, _gravity, false);
      if (_input && _input->QieShuCaiEffect) _input->QieShuCaiEffect->ShowEndEffect();
    } else {
      for (auto& part : Parts)
        if (part) part->SetApart(_velocity, _gravity, true);
    }
    if (_successCallback) _successCallback(true);
    return;
  }
  if (_cutDone) return;
  // Ends the flight's timer, so that the item is put away by the Recycle started below and not
  // earlier. It must come before that start, or it would end the new timer too.
  StopAllCoroutines();
  clay::LogInfo("切到了");
  _cutDone = true;
  _isStart = false;
  if (auto* collider = GetComponent<clay::Collider>()) collider->SetEnabled(false);
  if (QieShuCaiToolType == QieShuCaiToolType::炸弹) {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS10008);
    ShakeCameraControl::ShakeCamera(nullptr, 1.2f);
    // The bomb is gone almost at once, and the callback gets false, which marks it as a wrong cut.
    StartCoroutine(Recycle(kBombRecycle), "Recycle");
    if (_successCallback) _successCallback(false);
    return;
  }
  AudioPlayManager::PlayEffectSound(clay::Random::Range(0, 2) == 0 ? AudioKeys::Effect::CTXS10005
                                                                   : AudioKeys::Effect::CTXS10006);
  glm::vec3 at = GetTransform().Position();
  if (_input && _input->QieShuCaiEffect)
    _input->QieShuCaiEffect->ShowEffect(Utility::EnumName(QieShuCaiToolType), {at.x, at.y});
  // Done while the whole body is still shown; it is hidden right after, so the halves take its
  // place within the same frame.
  SplitWhole(stroke);
  // The whole look goes; its halves fly on.
  if (Trans) Trans->GetObject().SetActive(false);
  StartCoroutine(Recycle(kCutRecycle), "Recycle");
  if (_successCallback) _successCallback(true);
}

clay::Routine QieShuCaiItemControl::Recycle(float time) {
  co_await clay::Seconds(time);
  if (auto* collider = GetComponent<clay::Collider>()) collider->SetEnabled(true);
  _isInGuid = false;
  // Switching off comes last because it runs OnDisable, which ends the flight and shows the body
  // again.
  GetObject().SetActive(false);
}

// Clears the flight state however the item was switched off, by Recycle or from elsewhere, so it
// doesn't start moving by itself when it is next switched on.
void QieShuCaiItemControl::OnDisable() {
  _isStart = false;
  _hanging = false;
  if (QieShuCaiToolType == QieShuCaiToolType::炸弹)
    AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS10007);
  if (Trans) Trans->GetObject().SetActive(true);
}

}  // namespace Pantrovia::LittleGame::QieShuCai
