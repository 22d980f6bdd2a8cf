/*
 * Runs the popcorn game: it frames the popper, pours kernels in rounds, counts the pops and drops
 * the ice cube that freezes kernels again. A round goes from StartPour through the kernels' pop
 * callbacks to Done, which empties the popper on a chain of delayed calls and pours the next. The
 * front blocker decides whether kernels can be touched; several flags can hold it shut, and
 * delayed openings go through OpenIfDue. Pops and targets add up over the rounds and are not reset
 * between them. Gravity is shared by the whole physics world, so it is set in PrepareGame and put
 * back on disable and destroy.
 */
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_meal_tools.h"
#include "game/littlegame/display/little_game_ui_base.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/little_game_check.h"

namespace Pantrovia::LittleGame::BaoMiHua {

namespace {
constexpr int kMostSounds = 5;
// The round sizes of two players on one screen.
const std::vector<int> kTwoPlayerRounds{20, 30, 50};
constexpr glm::vec3 kLeftCameraTurn{0, 180, 90};
// A half of a split screen shows this much of the popper's height across its width, whatever its shape
// widens its view by, so the kernels stay as large as a child can follow: from below the floor (the
// corner's pause button stands there, clear of the kernels at rest) to above the kettle.
constexpr float kHalfSeenHeight = 4.4f, kHalfSeenMiddle = 1.3f;
// The popper opens 0.6 seconds after the camera starts to move, if nothing else holds it shut.
constexpr float kZoomSeconds = 0.3f, kOpenAfterZoom = 0.3f;
constexpr float kGuideSwipeAfter = 1.5f, kGuideSwipeSeconds = 1;
// A round's end: the bottom opens this soon, and the popcorn has fallen out this much later.
constexpr float kOpenBottomAfter = 0.1f, kEmptySeconds = 1.3f, kGuideEmptySeconds = 0.8f;
// Counted from the start of the pour, so the kernels have a moment to drop in before they can be
// touched.
constexpr float kOpenAfterPour = 0.4f;
// The shortest wait is longer than the cube's 2.5 second fall, so a drop is over before the next
// begins.
constexpr float kIceWaitLeast = 3, kIceWaitMost = 5, kIceSoundAfter = 0.3f;
constexpr glm::vec3 kIceDropOffset{0, 0.1f, 0.2f};
// How far outside the visible edge a moved wall is put.
constexpr float kWallMargin = 0.05f;
constexpr int kKernelsAFrame = 5;
// Largest sideways impulse, to either side, that spreads the kernels as they leave the spout.
constexpr float kSideKick = 0.1f;
}  // namespace

void BaoMiHuaManager::SetGravity(glm::vec3 g) {
  // Makes repeated calls free, such as a destroy that follows a disable.
  if (clay::Physics::Gravity() == g) return;
  clay::Physics::SetGravity(g);
  clay::LogInfo("popcorn: gravity ({}, {}, {})", g.x, g.y, g.z);
}

void BaoMiHuaManager::Awake() {
  _mainCamera = MainCameraTransform ? MainCameraTransform->GetObject().GetComponent<clay::Camera>() : nullptr;
  LittleGameBase::Awake();
  int w = clay::Screen::Width(), h = std::max(1, clay::Screen::Height());
  // Whole-number division: 2400 by 1080 gives 2 and takes the adjustment, while 1920 by 1080 gives
  // 1 and doesn't.
  if (w / h >= 2)
    for (auto& fix : FixTranforms)
      if (fix) fix->SetInformation("调整");
  const char* zoom = "推近";
  if (GameMode == Pantrovia::GameMode::双人模式) {
    // Replaces the configured sizes before PrepareGame adds them up, so the race target follows
    // the two-player rounds.
    RoundCornCount = kTwoPlayerRounds;
    if (CookUITool::GetScreenResolution(0.5f) != CookUITool::ScreenResolution::Screen16TO9) zoom = "43推近";
  }
  if (MainCameraTransform)
    if (auto* poses = MainCameraTransform->GetObject().GetComponent<ObjectPosition>())
      _cameraEndPos = poses->HasDesc(zoom) ? poses->GetPosition(zoom) : MainCameraTransform->Position();
  if (GameMode == Pantrovia::GameMode::双人模式 && MainCameraTransform && _mainCamera) {
    // The zoomed pose keeps its place across the popper and comes to the height and the distance that
    // fit a half.
    glm::vec3 forward = MainCameraTransform->Forward();
    _cameraEndPos.y = GetTransform().Position().y + kHalfSeenMiddle;
    float along = glm::dot(GetTransform().Position() - _cameraEndPos, forward);
    float fitted = CookUITool::HalfViewDistance(_mainCamera->fieldOfView, kHalfSeenHeight, true);
    // Slides the pose along the view until the popper is at the fitted distance: at 10 units with
    // 7 fitted, it goes 3 forward. The height is set first because it takes part in the measured
    // distance.
    _cameraEndPos += forward * (along - fitted);
  }
  // Comes last because the walls are worked out from the final zoomed pose.
  PlaceWalls();
}

glm::vec4 BaoMiHuaManager::VisibleRect() const {
  // The part of the camera's viewport that lies on the screen, in screen pixels: a half's camera draws
  // its whole picture there, centred on its axis.
  glm::vec4 vp = _mainCamera->viewport;
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  // Cuts off what lies beyond the screen: a viewport of {-0.5, 0, 1, 1} on 2000 by 1000 pixels
  // gives {0, 0, 1000, 1000}, the left half.
  float x0 = std::clamp(vp.x, 0.f, 1.f), x1 = std::clamp(vp.x + vp.z, 0.f, 1.f);
  float y0 = std::clamp(vp.y, 0.f, 1.f), y1 = std::clamp(vp.y + vp.w, 0.f, 1.f);
  return {x0 * w, y0 * h, x1 * w, y1 * h};
}

void BaoMiHuaManager::PlaceWalls() {
  if (!_mainCamera || !LeftWall || !RightWall) return;
  // The walls stand just outside what the zoomed camera will see, so no kernel leaves the picture.
  float depth = std::abs(_cameraEndPos.z);
  // Two opposite corners of what this camera shows on the screen, seen from the zoomed pose: the lower
  // x bounds the left wall, the higher the right one (turned halves included).
  glm::vec4 seen = VisibleRect();
  float from = _mainCamera->GetTransform().Position().x;
  // The camera hasn't zoomed yet, so the corner is measured from where it stands and shifted to
  // the end pose: a corner at -2.1 from a camera at 0, with the end pose at 0.3, gives -1.8.
  float a = _mainCamera->ScreenToWorldPoint({seen.x, seen.y, depth}).x - from + _cameraEndPos.x;
  float b = _mainCamera->ScreenToWorldPoint({seen.z, seen.w, depth}).x - from + _cameraEndPos.x;
  float left = std::min(a, b), right = std::max(a, b);
  glm::vec3 l = LeftWall->Position(), r = RightWall->Position();
  // Walls only ever move outwards. With the edge at -1.8, a wall at -1.5 goes to -1.85 and one at
  // -2.5 stays.
  if (l.x > left) LeftWall->SetPosition({left - kWallMargin, l.y, l.z});
  if (right > r.x) RightWall->SetPosition({right + kWallMargin, r.y, r.z});
}

void BaoMiHuaManager::InitPlayerOneCamera() {
  if (!_mainCamera) return;
  _mainCamera->viewport = {-0.5f, 0, 1, 1};
  _mainCamera->GetTransform().SetEulerAngles(kLeftCameraTurn);
}

void BaoMiHuaManager::OnDisable() { SetGravity(kNormalGravity); }
void BaoMiHuaManager::OnDestroy() { SetGravity(kNormalGravity); }

// Returns the first fault found as text, or nothing when the content will do. Later code leans on
// these checks, such as Done, which indexes the round sizes by a round below RoundCount.
std::optional<std::string> BaoMiHuaManager::CheckContent() const {
  if (int(RoundCornCount.size()) != RoundCount)
    return fmt::format("RoundCount {} with {} round sizes: give one size a round", RoundCount,
                       RoundCornCount.size());
  int target = 0;
  for (int n : RoundCornCount) target += n;
  if (auto fault = CheckRaceTarget(float(target), 10)) return "the challenge: " + *fault;
  target = 0;
  for (int n : kTwoPlayerRounds) target += n;
  if (auto fault = CheckRaceTarget(float(target), 10)) return "two players: " + *fault;
  if (ArcadeData.empty()) return std::string("no arcade rounds: give ArcadeData at least one");
  for (const auto& r : ArcadeData)
    if (r.IceCornCount + r.NormalCornCount <= 0)
      return std::string("an arcade round of no kernels: give every round some");
  if (!ItemPool || !ItemPool->OriPopcornItem) return std::string("no kernel pool with its template");
  auto* kernel = ItemPool->OriPopcornItem->GetComponent<BaoMiHuaItem>();
  if (!kernel || kernel->_cornStateTransformList.size() != 3)
    return std::string("the kernel template needs a BaoMiHuaItem with its three models");
  for (auto& model : kernel->_cornStateTransformList)
    if (!model || !model->GetObject().GetComponent<clay::Collider>())
      return std::string("a kernel model without its collider: give each of the three one");
  if (!PopcornContainer || !BottomCollider || !FrontColliderTransform || !LeftWall || !RightWall)
    return std::string("the popper needs its spout, bottom, front blocker and both walls");
  if (!Ice || GeneratePointList.empty()) return std::string("no ice cube or no drop points for it");
  if (!GuidePoint1 || !GuidePoint2 || !fingerEffectControl)
    return std::string("the tutorial's guide points and the finger trail are missing");
  return std::nullopt;
}

// Turns the level into a difficulty and a share of frozen kernels: 0 to 2 has none, 3 to 5 half, 6
// to 9 all. Another level leaves both values as they are. The result is the number of pops in all
// rounds, so sizes of 20, 30 and 50 give 100.
float BaoMiHuaManager::PrepareGame() {
  int rank = int(LittleGameLevel);
  if (rank >= 0 && rank <= 2) {
    _currentDifficulty = 1;
    IceRate = 0;
  } else if (rank >= 3 && rank <= 5) {
    _currentDifficulty = 2;
    IceRate = 0.5f;
  } else if (rank >= 6 && rank <= 9) {
    _currentDifficulty = 3;
    IceRate = 1;
  }
  if (fingerEffectControl && UIManager && _mainCamera)
    fingerEffectControl->Init(GetTransform(), *_mainCamera, PlayerCode);
  SetGravity(kGameGravity);
  int target = 0;
  for (int n : RoundCornCount) target += n;
  return float(target);
}

bool BaoMiHuaManager::IsOpen() const {
  // The blocker's scale is the state itself: SetBlocker writes 0 for open and 1 for shut, and this
  // reads which it is nearer to.
  return FrontColliderTransform && FrontColliderTransform->LocalScale().x < 0.5f;
}

void BaoMiHuaManager::SetBlocker(bool open) {
  if (FrontColliderTransform) FrontColliderTransform->SetLocalScale(glm::vec3(open ? 0.f : 1.f));
}

void BaoMiHuaManager::ZoomOnce() {
  // Both the tutorial and normal play ask for the zoom; the exchange returns the old value, so
  // only the first call moves the camera.
  if (std::exchange(_zoomed, true)) return;
  Later(CameraMoveDelay, clay::Owned(this, [this] { MoveCamera(); }));
}

void BaoMiHuaManager::MoveCamera() {
  if (!MainCameraTransform) return;
  clay::Tween::Move(*MainCameraTransform, _cameraEndPos, kZoomSeconds)
      .SetEase(clay::Ease::OutCubic)
      .SetOwner(this)
      .OnComplete(clay::Owned(this, [this] {
        Later(kOpenAfterZoom, clay::Owned(this, [this] {
                // The game can end during the zoom, so the trail is turned on only if it is still
                // running.
                if (fingerEffectControl && !IsGameOver() && !_isDone)
                  fingerEffectControl->IsShowEffect = true;
                OpenIfDue();
              }));
      }));
}

void BaoMiHuaManager::LittleGameGuide() {
  clay::LogError("开始引导流程！！");
  ZoomOnce();
  _isGuiding = true;
  // Both counts are set before StarGuid, since the pour reads one and OnPopcorn compares with the
  // other.
  CornCount = kGuideCorns;
  _targetCornCount = kGuideCorns;
  StarGuid();
}

// Each reason to stay shut has its own flag, and whoever clears one calls this. The popper
// therefore opens when the last reason goes, whatever order the delayed calls finish in.
void BaoMiHuaManager::OpenIfDue() {
  // Every delayed opening asks here, so none opens the popper while another reason keeps it shut.
  if (IsGameOver() || _isDone || _betweenRounds || _freezing || _guideWaiting) return;
  SetBlocker(true);
}

void BaoMiHuaManager::StarGuid() {
  // Keeps the end of the zoom from opening the popper before the swipe hint is due.
  _guideWaiting = true;
  SetBlocker(false);
  Later(GenerateCornDelay, clay::Owned(this, [this] { StartPour(); }));
  Later(GenerateCornDelay + kGuideSwipeAfter, clay::Owned(this, [this] {
          // Normal play may have begun in the meantime, and then the hint must not appear.
          if (!_isGuiding) return;
          _guideWaiting = false;
          OpenIfDue();
          if (_mainCamera && GuidePoint1 && GuidePoint2)
            LittleGameGuid::SetDragGuidShow(_mainCamera->WorldToScreenPoint(GuidePoint1->Position()),
                                            _mainCamera->WorldToScreenPoint(GuidePoint2->Position()),
                                            kGuideSwipeSeconds, true, PlayerCode);
        }));
}

void BaoMiHuaManager::CompleteGuid() {
  clay::LogError("引导成功！");
  _isGuiding = false;
  LittleGameGuid::HideGuid(PlayerCode);
  FinishGuide();
}

void BaoMiHuaManager::LittleGameNormal() {
  ZoomOnce();
  _isGuiding = false;
  BeginPlay();
  // A finished tutorial leaves _betweenRounds set, because Done returns early for it; without this
  // reset the popper would stay shut.
  _guideWaiting = _betweenRounds = false;
  OpenIfDue();
  Init();
}

void BaoMiHuaManager::Init() {
  _round = 0;
  _popCount = 0;
  _targetCornCount = 0;
  if (GameMode == Pantrovia::GameMode::街机模式) {
    if (ArcadeData.empty()) return clay::LogError("{}: no arcade rounds", GetObject().Name());
    CornCount = ArcadeData.front().IceCornCount + ArcadeData.front().NormalCornCount;
    IceCornCount = ArcadeData.front().IceCornCount;
  } else {
    CornCount = RoundCornCount.empty() ? 0 : RoundCornCount.front();
    // The fraction is cut off: half of 25 gives 12 frozen kernels.
    IceCornCount = int(IceRate * float(CornCount));
  }
  // The target is a running total: sizes of 20, 30 and 50 end their rounds at pops 20, 50 and 100.
  _targetCornCount += CornCount;
  Later(GenerateCornDelay, clay::Owned(this, [this] {
          if (IsGameOver()) return;
          StartPour();
          if (_currentDifficulty == 3) StartIce();
        }));
}

void BaoMiHuaManager::StartPour() {
  // Stops a pour still under way, so two never fill the popper together.
  StopCoroutine("GenerateCorn");
  _cornRoutine = StartCoroutine(GenerateCorn(), "GenerateCorn");
}

void BaoMiHuaManager::StartIce() {
  StopIce();
  _iceRoutine = StartCoroutine(GenerateIce(), "GenerateIce");
}

void BaoMiHuaManager::StopIce() {
  StopCoroutine("GenerateIce");
  _iceRoutine = {};
}

clay::Routine BaoMiHuaManager::GenerateCorn() {
  std::vector<CornState> states(size_t(std::max(0, CornCount)), CornState::玉米粒);
  // The smaller count is used so that more frozen kernels than kernels can't write past the list.
  // The frozen ones fill the front and are then mixed in.
  for (int i = 0; i < std::min(IceCornCount, CornCount); ++i) states[size_t(i)] = CornState::冰玉米粒;
  Utility::OutOfOrder(states);
  AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS04001);
  for (size_t i = 0; i < states.size(); ++i) {
    BaoMiHuaItem* corn = ItemPool && PopcornContainer ? ItemPool->GetPopcorn(*PopcornContainer) : nullptr;
    if (!corn) {
      clay::LogError("{}: the kernel pool gave nothing; a kernel is skipped", GetObject().Name());
      continue;
    }
    if (SpoutHalfWidth > 0)
      corn->GetTransform().SetLocalPosition({clay::Random::Range(-SpoutHalfWidth, SpoutHalfWidth), 0, 0});
    // EmptyContainer and the freeze reach the kernels through this list, so each one poured has to
    // be in it.
    _cornList.emplace_back(corn);
    // The state comes before ShowFromScale, which works on the model of the current state.
    corn->SetState(states[i]);
    glm::vec3 up = PopcornContainer->Up(), right = PopcornContainer->Right();
    corn->AddFroce(up * clay::Random::Range(GenerateUpForce.x, GenerateUpForce.y) +
                   right * clay::Random::Range(-kSideKick, kSideKick));
    if (_round == 0) corn->ShowFromScale(1);
    // Set on each pour, since recycling clears it.
    corn->SetPopCallback(clay::Owned(this, [this] { OnPopcorn(); }));
    // Spreads the work over frames: 20 kernels take four batches of five.
    if ((i + 1) % kKernelsAFrame == 0) co_await clay::EndOfFrame();
  }
  AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS04001);
}

void BaoMiHuaManager::OnPopcorn() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS04002, kMostSounds);
  if (_isGuiding) LittleGameGuid::HideGuid(PlayerCode);
  ++_popCount;
  // The count rises by one a pop, so it meets the target exactly once. Done then raises the target
  // for the next round, or marks the game as done.
  if (_popCount == _targetCornCount) Done();
  // Reported after Done, so the next round or the end is already set up if the report finishes the
  // race. Tutorial pops don't count.
  if (!_isGuiding) ReportCount(_popCount);
}

// Must run before the next pour: it recycles everything in the list, and the bottom has to be
// solid again to hold new kernels.
void BaoMiHuaManager::EmptyContainer() {
  for (auto& corn : _cornList)
    if (corn && ItemPool) ItemPool->Recycle(*corn);
  _cornList.clear();
  if (BottomCollider) BottomCollider->SetEnabled(true);
}

void BaoMiHuaManager::Done() {
  SetBlocker(false);
  _betweenRounds = true;
  auto openBottom = [this] {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS04003);
    if (BottomCollider) BottomCollider->SetEnabled(false);
  };
  // The tutorial leaves before the round is advanced, so it uses up none.
  if (_isGuiding) {
    Later(kOpenBottomAfter, clay::Owned(this, openBottom));
    Later(kOpenBottomAfter + kGuideEmptySeconds, clay::Owned(this, [this] {
            EmptyContainer();
            CompleteGuid();
          }));
    return;
  }
  bool arcade = GameMode == Pantrovia::GameMode::街机模式;
  ++_round;
  if (arcade) {
    // The last arcade round repeats without end: three entries run as 0, 1, 2, 2, 2, while the
    // target keeps rising.
    _round = std::min(_round, int(ArcadeData.size()) - 1);
    const BaoMiHuaLevelData& r = ArcadeData[size_t(_round)];
    CornCount = r.NormalCornCount + r.IceCornCount;
    IceCornCount = r.IceCornCount;
    _targetCornCount += CornCount;
  } else {
    if (_round >= RoundCount) {
      clay::LogInfo("*************** 完成 ****************");
      // Returning here leaves the bottom shut, so the popcorn of the last round stays in the
      // popper.
      _isDone = true;
      if (fingerEffectControl) fingerEffectControl->IsShowEffect = false;
      StopIce();
      return;
    }
    CornCount = RoundCornCount[size_t(_round)];
    _targetCornCount += CornCount;
    IceCornCount = int(IceRate * float(CornCount));
  }
  // The race may end on this very pop: nothing below opens the popper again once it has.
  Later(kOpenBottomAfter, clay::Owned(this, [this, openBottom, arcade] {
          openBottom();
          if (arcade) StopIce();
        }));
  Later(kOpenBottomAfter + kEmptySeconds, clay::Owned(this, [this, arcade] {
          EmptyContainer();
          if (IsGameOver()) return;
          StartPour();
          // Arcade rounds choose the ice cube one by one; in the other modes it keeps falling from
          // Init until the rounds are done.
          if (arcade && ArcadeData[size_t(_round)].HasIce) StartIce();
        }));
  Later(kOpenBottomAfter + kEmptySeconds + kOpenAfterPour, clay::Owned(this, [this] {
          _betweenRounds = false;
          OpenIfDue();
        }));
}

clay::Routine BaoMiHuaManager::GenerateIce() {
  while (true) {
    // The wait comes before the check, so the loop still yields when there is no cube or drop
    // point.
    co_await clay::Seconds(clay::Random::Range(kIceWaitLeast, kIceWaitMost));
    if (!Ice || GeneratePointList.empty()) continue;
    Ice->SetCallback(clay::Owned(this, [this] { OnTouchIce(); }));
    // Makes the cube touchable again, as a touch in the last drop would have left it spent.
    Ice->ResetState();
    auto& point = GeneratePointList[size_t(clay::Random::Range(0, int(GeneratePointList.size())))];
    if (point) Ice->SetPositon(point->Position() + kIceDropOffset);
    Ice->StartFall();
    Later(kIceSoundAfter,
          clay::Owned(this, [] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS04005); }));
  }
}

void BaoMiHuaManager::OnTouchIce() {
  if (_isDone || IsGameOver()) return;
  SetBlocker(false);
  // Stays set until the kernels have changed, so no other delayed opening lets a finger in
  // halfway.
  _freezing = true;
  Later(kOpenBottomAfter, clay::Owned(this, [this] {
          if (ColdEffect) {
            ColdEffect->Stop();
            ColdEffect->Play();
          }
          AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS04006);
        }));
  Later(kOpenBottomAfter + BecomeIceDelay, clay::Owned(this, [this] {
          // Only plain kernels freeze; popcorn stays popped and counted, so the round's target
          // needs no change.
          for (auto& corn : _cornList)
            if (corn && corn->State == CornState::玉米粒) corn->SetState(CornState::冰玉米粒);
          _freezing = false;
          OpenIfDue();
        }));
}

void BaoMiHuaManager::CompleteCallback(bool isSuccess) {
  LittleGameBase::CompleteCallback(isSuccess);
  StopIce();
  // A delayed opening that is still waiting asks OpenIfDue, which refuses once the game is over.
  SetBlocker(false);
  if (fingerEffectControl) fingerEffectControl->IsShowEffect = false;
}

}  // namespace Pantrovia::LittleGame::BaoMiHua
