/*
 * Turns one player's touch into strokes and cuts the items they cross. Each frame Update takes the
 * stretch from the last point to the present one, moves the blade, and hands the stretch to
 * CutAlong, which compares it with the items in screen pixels. While IsLast is set, which the
 * hanging pumpkin does from its own Update, OnJudegDirection also sorts strokes into four
 * diagonals and shows a slash when the diagonal changes. Nothing happens until IsStar is set, nor
 * while the game is paused.
 */
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_input_control.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/little_game_ui_base.h"
#include "game/littlegame/effects/shake_camera_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_item_control.h"

namespace Pantrovia::LittleGame::QieShuCai {

namespace {
constexpr int kSwooshCopies = 3;
constexpr float kSlashShake = 0.13f;

/// The distance from `p` to the segment from `a` to `b`.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // The clamp keeps the nearest point on the segment, and a segment of no length counts as the
  // point a. From (0,0) to (10,0), the point (3,4) gives t 0.3 and distance 4; the point (13,4)
  // gives t 1 and distance 5.
  float t = len2 > 0 ? glm::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(p - (a + ab * t));
}
}  // namespace

void QieShuCaiInputControl::Awake() {
  // Done in Awake because Start builds the touch reader from PlayerCode.
  if (CookGameStartManager::Instance()->CurrentMode != Pantrovia::GameMode::双人模式) PlayerCode = 0;
}

void QieShuCaiInputControl::Start() {
  _inputControl = TwoPlayerInputControl(PlayerCode);
  BladeOff();
}

void QieShuCaiInputControl::BladeOff() {
  if (EffectLight) EffectLight->SetActive(false);
}

glm::vec3 QieShuCaiInputControl::BladePosition() const {
  return MoveEffect ? MoveEffect->GetTransform().Position() : glm::vec3(0, 0, Depth);
}

int QieShuCaiInputControl::CutAlong(glm::vec2 from, glm::vec2 to) {
  if (!MainCamera || !ItemsRoot) return 0;
  int cuts = 0;
  for (auto* item : ItemsRoot->GetObject().GetComponentsInChildren<QieShuCaiItemControl>()) {
    if (!item->IsCuttable()) continue;
    glm::vec3 centre = item->GetTransform().Position();
    glm::vec3 c = MainCamera->WorldToScreenPoint(centre);
    float scale = std::abs(item->GetTransform().LossyScale().x);
    // The item's size in pixels is found by projecting a second point, one scaled radius away
    // along the world's x, so it follows the camera's distance and turn. If the two points land 60
    // pixels apart, a stroke within 60 pixels of the centre cuts.
    glm::vec3 edge = MainCamera->WorldToScreenPoint(centre + glm::vec3(item->Radius * scale, 0, 0));
    float radius = glm::length(glm::vec2(edge) - glm::vec2(c));
    if (DistanceToSegment(glm::vec2(c), from, to) <= radius) {
      // The cut's way in the items' plane: the screen's stroke, turned back through the camera.
      glm::vec3 a = MainCamera->ScreenToWorldPoint({from.x, from.y, c.z});
      glm::vec3 b = MainCamera->ScreenToWorldPoint({to.x, to.y, c.z});
      item->Cut({b.x - a.x, b.y - a.y});
      ++cuts;
    }
  }
  return cuts;
}

void QieShuCaiInputControl::Update() {
  if (!IsStar) return;
  if (auto* ui = LittleGameUIBase::Instance(); ui && ui->isPause()) return;
  _inputControl.SetPlayerTouch();
  if (!_inputControl.HasFingerTouch()) return;
  const clay::Touch& touch = _inputControl.PlayerTouch();
  glm::vec3 at(touch.position, 0);
  switch (touch.phase) {
    case clay::TouchPhase::Began:
      _lastPos = at;
      _hasLast = true;
      clay::LogInfo("开启");
      break;
    case clay::TouchPhase::Moved:
    case clay::TouchPhase::Stationary: {
      // A touch that began while the game was stopped or paused has no start point. Its first
      // frame here becomes the start, so the stroke has no length and cuts nothing.
      if (!_hasLast) {
        _lastPos = at;
        _hasLast = true;
      }
      _routine = StartCoroutine(WaitsometimeToResetEffectsound(), "WaitsometimeToResetEffectsound");
      _direction = at - _lastPos;
      float moved = glm::length(glm::vec2(_direction));
      // _lastPos is left alone here, so slow movement adds up: at 0.4 pixels a frame the distance
      // reads 0.4, 0.8, then 1.2, and the third frame cuts along the whole stretch.
      if (moved < kRestPixels) break;  // a resting finger cuts nothing
      if (moved > kSwooshPixels && !_swoosh) {
        _swoosh = true;
        static const char* const kSwooshes[] = {AudioKeys::Effect::CTXS10002, AudioKeys::Effect::CTXS10003,
                                                AudioKeys::Effect::CTXS10004};
        AudioPlayManager::PlayEffectSound(kSwooshes[clay::Random::Range(0, 3)], kSwooshCopies, true);
      }
      if (EffectLight) EffectLight->SetActive(true);
      // The start is kept aside because _lastPos moves on before the cut is made.
      glm::vec2 from(_lastPos);
      OnJudegDirection();
      _lastPos = at;
      if (MainCamera && MoveEffect) {
        glm::vec3 world = MainCamera->ScreenToWorldPoint({at.x, at.y, 0});
        MoveEffect->GetTransform().SetPosition({world.x, world.y, Depth});
      }
      // Cuts come after the blade has moved: an item calls back from inside Cut, and a callback
      // asking for BladePosition then gets this frame's place.
      CutAlong(from, glm::vec2(at));
      break;
    }
    case clay::TouchPhase::Ended:
    case clay::TouchPhase::Canceled:
      if (_routine) StopCoroutine(_routine);
      _swoosh = false;
      // Forgetting the last point keeps the next touch from being joined to this one by a long
      // stroke across the screen.
      _hasLast = false;
      clay::LogInfo("隐藏");
      BladeOff();
      break;
  }
}

clay::Routine QieShuCaiInputControl::WaitsometimeToResetEffectsound() {
  if (!_swoosh) co_return;
  co_await clay::Seconds(kSwooshSeconds);
  _swoosh = false;
}

void QieShuCaiInputControl::OnJudegDirection() {
  glm::vec2 d(_direction);
  if (!IsLast || glm::length(d) < kSlashPixels) return;
  // Normalizing is possible because the length check above has ruled out a zero stroke.
  d = glm::normalize(d);
  InputDirec direc;
  glm::vec3 diagonal;
  // The comparisons share out the axes, so each direction has one answer: straight up is 右上, left
  // is 左上, down is 左下 and right is 右下.
  if (d.x >= 0 && d.y > 0)
    direc = InputDirec::右上, diagonal = {1, 1, 0};
  else if (d.x < 0 && d.y >= 0)
    direc = InputDirec::左上, diagonal = {-1, 1, 0};
  else if (d.x <= 0 && d.y < 0)
    direc = InputDirec::左下, diagonal = {-1, -1, 0};
  else
    direc = InputDirec::右下, diagonal = {1, -1, 0};
  _direction = diagonal;
  // Compared with the last diagonal shown, so a long stroke in one direction slashes once and not
  // every frame.
  if (direc == Direc) return;
  Direc = direc;
  float angle = glm::degrees(std::atan2(d.y, d.x));
  if (QieShuCaiEffect) QieShuCaiEffect->ShowKnifeEffect(angle);
  if (ShakeCameraControl) ShakeCameraControl->ShakeCameraByDirection(diagonal, kSlashShake);
}

}  // namespace Pantrovia::LittleGame::QieShuCai
