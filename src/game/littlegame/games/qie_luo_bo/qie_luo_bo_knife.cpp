/*
 * Sweeps the knife across the table and carries a chop through to its result. SetKnifeCut pauses
 * the sweep, opens the blade's trigger and starts the Chop coroutine; the trigger raises
 * IsCutSuccess on the knife for each uncut vegetable it meets, and Chop later reads that flag,
 * clears it and hands the result to the callback. Nothing in a chop resumes the sweep: that takes
 * another StarKnifeMove.
 */
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_knife.h"

#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/little_game_ui_base.h"

namespace Pantrovia::LittleGame::QieLuoBo {

namespace {
constexpr float kEffectLife = 2, kSwell = 1.3f, kSwellSeconds = 0.05f;
// The chop point leads the blade by this much, on the side it travels to.
constexpr float kLead = 0.03f;
// (0, -70, -90) and (0, -110, -90), written as the holder's own turn reads back, so a turn between them
// never swings the long way round.
constexpr glm::vec3 kLeanLeft{0, 290, 270}, kLeanRight{0, 250, 270};
// The table's shake: a quick turn about its up axis, twice there and back, as the blade lands.
constexpr float kShakeSeconds = 0.04f, kShakeStrength = 13, kShakeDelay = 0.3f;
// The table's width, as the marks know it (the second player's range reaches far to the left).
constexpr float kTableHalf = 0.536f, kSecondLeft = -9.4764f, kSecondRight = 10.536f;
}  // namespace

// ---- a vegetable ----

void QieLuoBoItem::SetCut(float delayTime) {
  if (_isCut) return;
  // Raised before the delay starts, so a second touch while the vegetable still stands does
  // nothing.
  _isCut = true;
  AudioPlayManager::PlayEffectSound(clay::Random::Range(0, 2) == 0 ? AudioKeys::Effect::CTXS07001
                                                                   : AudioKeys::Effect::CTXS07002);
  if (Effect && Trans) {
    // Beside Trans, under the same parent, the effect is not scaled by the swell below.
    Effect->SetParent(Trans->GetObject().Parent(), true);
    Effect->SetActive(true);
    clay::Object::Destroy(Effect.Get(), kEffectLife);
  }
  clay::DelayedCall(this, delayTime, clay::Owned(this, [this] {
                      if (!Trans) return;
                      clay::Transform& body = *Trans;
                      // With the trigger's default delay of 0.11 the vegetable is gone about 0.16
                      // seconds after the touch.
                      clay::Tween::Scale(body, body.LocalScale() * kSwell, kSwellSeconds)
                          .OnComplete(clay::Owned(this, [this] { GetObject().SetActive(false); }));
                    }));
}

// ---- the blade's trigger ----

void QieLuoBoTrigger::OpenCollider() {
  if (BoxCollider) BoxCollider->SetEnabled(true);
}

void QieLuoBoTrigger::CloseCollier() {
  if (BoxCollider) BoxCollider->SetEnabled(false);
}

void QieLuoBoTrigger::OnTriggerEnter(clay::Collider& other) {
  if (other.GetObject().Name().find("[切的目标]") == std::string::npos) return;
  clay::Object* parent = other.GetObject().Parent();
  auto* item = parent ? parent->GetComponent<QieLuoBoItem>() : nullptr;
  // A vegetable already cut is no hit: a chop that meets nothing else is still a miss.
  if (!item || item->IsCut()) return;
  if (KnifeControl) KnifeControl->IsCutSuccess = true;
  item->SetCut(CutDelayTime);
}

// ---- the marks ----

void QieLuoBoCutTrace::Start() {
  if (!CutTraceAll) return;
  for (size_t i = 0; i < CutTraceAll->GetObject().ChildCount(); ++i) {
    clay::Transform& mark = CutTraceAll->GetObject().Child(i).GetTransform();
    _cutTraceLists.emplace_back(&mark);
    // Fading shrinks a mark to nothing, so its own scale is kept here to be given back afterwards.
    _scales.push_back(mark.LocalScale());
    mark.GetObject().SetActive(false);
  }
}

bool QieLuoBoCutTrace::IsKnifeInRange(float knifeX, int playerCode) {
  if (playerCode == 2) return knifeX >= kSecondLeft && knifeX <= kSecondRight;
  return knifeX >= -kTableHalf && knifeX <= kTableHalf;
}

// A mark still fading counts, as it is switched off only when its fade ends.
int QieLuoBoCutTrace::VisibleMarks() const {
  int n = 0;
  for (const auto& m : _cutTraceLists)
    if (m && m->GetObject().ActiveSelf()) ++n;
  return n;
}

void QieLuoBoCutTrace::SetCutTraceShow(float delayTime, glm::vec3 pos, int playerCode) {
  // A chop off the table uses up no mark and fades none.
  if (_cutTraceLists.empty() || !IsKnifeInRange(pos.x, playerCode)) return;
  clay::Ref<clay::Transform> mark = _cutTraceLists[size_t(_currentIndex)];
  if (mark) {
    glm::vec3 at = mark->Position();
    // Only x follows the blade; the mark keeps its own height and depth.
    mark->SetPosition({pos.x, at.y, at.z});
  }
  // The mark is captured itself, not its index, which moves on before this callback runs.
  clay::DelayedCall(this, delayTime, clay::Owned(this, [this, mark] {
                      if (DeskEffects) {
                        // Off first, so that switching on is a real change even if the effect is
                        // still active from the last chop.
                        DeskEffects->SetActive(false);
                        DeskEffects->SetActive(true);
                      }
                      if (mark) mark->GetObject().SetActive(true);
                    }));
  // The marks are used in a ring. With five, the fourth chop sets _isHide; the fifth places the
  // last mark and fades the first, and the index wraps to 0, so the sixth chop places that first
  // mark again.
  ++_currentIndex;
  int count = int(_cutTraceLists.size());
  if (_isHide) {
    // The oldest mark fades away, and is ready to be placed again.
    size_t oldest = size_t(_currendHideIndex);
    clay::Ref<clay::Transform> old = _cutTraceLists[oldest];
    glm::vec3 scale = _scales[oldest];
    if (old)
      _hideT = clay::Tween::Scale(*old, glm::vec3(0), kFade).OnComplete([old, scale] {
        if (!old) return;
        // Hidden before its scale returns, or the faded mark would flash up at full size.
        old->GetObject().SetActive(false);
        old->SetLocalScale(scale);
      });
    _currendHideIndex = (_currendHideIndex + 1) % count;
  } else if (_currentIndex + 1 == count) {
    _isHide = true;
  }
  if (_currentIndex >= count) _currentIndex = 0;
}

// ---- the knife ----

clay::Transform* QieLuoBoKnifeControl::Turner() const {
  if (!KnifeAnima) return nullptr;
  clay::Object* parent = KnifeAnima->GetObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void QieLuoBoKnifeControl::StarKnifeMove(float time) {
  _moveTime = time;
  if (!_isMove) {
    _isMove = true;
    return SetKnifeMove();
  }
  // A paused leg goes on from where it stopped; a new one would spend a full leg's time on the
  // distance left.
  if (_moveT) _moveT.Play();
  if (_rotateT) _rotateT.Play();
}

void QieLuoBoKnifeControl::PauseKnifeMove() {
  if (_moveT) _moveT.Pause();
  if (_rotateT) _rotateT.Pause();
}

void QieLuoBoKnifeControl::StopKnifeMove() {
  // A killed move does not reach its OnComplete, which would start the next leg. With _isMove
  // down, the next StarKnifeMove builds new tweens.
  for (auto* t : {&_moveT, &_rotateT, &_judgeT})
    if (*t) t->Kill();
  _isMove = false;
}

void QieLuoBoKnifeControl::SetKnifeMove() {
  if (!Knife || !LeftPoint || !RightPoint) return;
  bool toLeft = direc != KnifeDirec::左;
  // From the middle the way is half as long: with a time of 2, the first leg takes 1 second to the
  // left and each later one 2 seconds from side to side.
  float leg = direc == KnifeDirec::中 ? _moveTime / 2 : _moveTime;
  if (KnifeJudgePoint) {
    glm::vec3 at = KnifeJudgePoint->LocalPosition();
    // The lead is complete halfway through a full leg, or just at the end of the shorter first
    // one.
    _judgeT = clay::Tween::MoveAxis(*KnifeJudgePoint, 0, toLeft ? -kLead : kLead, _moveTime / 2, true)
                  .SetEase(clay::Ease::Linear);
    (void)at;
  }
  if (clay::Transform* turner = Turner())
    _rotateT =
        clay::Tween::LocalRotate(*turner, toLeft ? kLeanLeft : kLeanRight, leg).SetEase(clay::Ease::Linear);
  // Arriving records the side reached and starts the leg back, so the sweep repeats until
  // StopKnifeMove. The turn above lasts as long as the move, so both end together.
  _moveT = clay::Tween::Move(*Knife, (toLeft ? LeftPoint : RightPoint)->Position(), leg)
               .SetEase(clay::Ease::Linear)
               .OnComplete(clay::Owned(this, [this, toLeft] {
                 direc = toLeft ? KnifeDirec::左 : KnifeDirec::右;
                 SetKnifeMove();
               }));
}

void QieLuoBoKnifeControl::SetKnifeCut() {
  if (Desk) {
    // A shake still running is finished, not dropped, so the new one doesn't start from a tilted
    // table.
    if (_deskT) _deskT.Kill(true);
    _deskT = clay::Tween::ShakeRotation(*Desk, kShakeSeconds, Desk->Up() * kShakeStrength, 10, 90, true)
                 .SetLoops(2, clay::LoopType::Yoyo)
                 .SetDelay(kShakeDelay)
                 .SetEase(clay::Ease::Linear);
  }
  PauseKnifeMove();
  if (KnifeAnima) KnifeAnima->SetTrigger("切");
  if (KnifeTrigger) KnifeTrigger->OpenCollider();
  StartCoroutine(Chop(), "Chop");
}

clay::Routine QieLuoBoKnifeControl::Chop() {
  // Outside the two-player mode the player is 0, which gives the marks the narrow table range.
  int player =
      CookGameStartManager::Instance()->CurrentMode == Pantrovia::GameMode::双人模式 ? _playerCode : 0;
  co_await clay::Seconds(kMarkAt);
  if (CutTrace && KnifeJudgePoint) CutTrace->SetCutTraceShow(0, KnifeJudgePoint->Position(), player);
  // The waits add up, so each is the difference between two marks in time: 0.33, then 0.17 more to
  // 0.5, then 0.4 more to 0.9.
  co_await clay::Seconds(kCloseAt - kMarkAt);
  if (KnifeTrigger) KnifeTrigger->CloseCollier();
  // Judged only once the blade has closed, so a touch at any moment of its opening counts.
  if (!IsCutSuccess) {
    if (auto* ui = LittleGameUIBase::Instance()) ui->PlayFailEffect(player);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS07003);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS07004);
  }
  co_await clay::Seconds(kResultAt - kCloseAt);
  // Copied and cleared before the callback, so a chop begun from inside it starts with the flag
  // down.
  bool hit = IsCutSuccess;
  IsCutSuccess = false;
  if (_cutEndCallback) _cutEndCallback(hit);
}

}  // namespace Pantrovia::LittleGame::QieLuoBo
