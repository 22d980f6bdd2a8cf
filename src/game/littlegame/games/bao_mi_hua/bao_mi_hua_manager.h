#pragma once
// Popcorn: corn kernels are poured into a glass popper; a tap or a sliding finger pops them, and a
// frozen kernel takes two touches (the first breaks its ice). From the seventh rank an ice cube now and
// then falls through the scene: touching it freezes every kernel not yet popped. When a round's kernels
// are all popped the popper's bottom opens, the popcorn falls out and the next round is poured. The
// kernels are rigid bodies under the game's own weak gravity, set at its first frame and given back to
// the rest of the game whenever the manager is disabled or destroyed.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/foundation/position/object_position.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_data.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_effects.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_item.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame::BaoMiHua {

class BaoMiHuaManager : public LittleGameBase {
 public:
  static constexpr glm::vec3 kGameGravity{0, -2, 0}, kNormalGravity{0, -9.81f, 0};
  /// How far a kernel's largest shown collider reaches from its centre (the popcorn's).
  static constexpr float kKernelReach = 0.3f * BaoMiHuaItem::kCornScale;
  /// Kernels of the tutorial's pour.
  static constexpr int kGuideCorns = 20;

  std::vector<clay::Ref<clay::Transform>> GeneratePointList;
  std::vector<int> RoundCornCount{30, 50, 70};
  std::vector<BaoMiHuaLevelData> ArcadeData;
  int CornCount = 0;
  clay::Ref<clay::Transform> PopcornContainer;
  /// Half the width of the spout the kernels pour from, so that no two start inside each other.
  float SpoutHalfWidth = 0;
  clay::Ref<BaoMiHuaItemPool> ItemPool;
  int IceCornCount = 20;
  clay::Ref<IceItem> Ice;
  float IceRate = 0;
  clay::Ref<clay::Collider> BottomCollider;
  int RoundCount = 3;
  clay::Ref<clay::Transform> MainCameraTransform;
  clay::Ref<clay::Transform> LeftWall, RightWall;
  clay::Ref<clay::Transform> FrontColliderTransform;
  clay::Ref<clay::ParticleSystem> ColdEffect;
  float BecomeIceDelay = 0.1f;
  std::vector<clay::Ref<ObjectPosition>> FixTranforms;
  float CompleteDelay = 0.5f;
  float CameraMoveDelay = 0.8f;
  float GenerateCornDelay = 0.4f;
  glm::vec2 GenerateUpForce{0.12f, 0.35f};
  clay::Ref<clay::Transform> GuidePoint1, GuidePoint2;
  clay::Ref<FingerEffectControl> fingerEffectControl;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void InitPlayerOneCamera() override;
  /// The round reached, counted from 1.
  int GetArcadeRound() override { return _round + 1; }
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void CompleteCallback(bool isSuccess) override;
  /// Three paces, round sizes whose sum (the race) is a multiple of ten in both modes that race, an
  /// arcade list, and the pieces a copy plays with.
  std::optional<std::string> CheckContent() const override;

  void OnPopcorn();
  void OnTouchIce();

  // ---- what the game shows (tests and the built-in player read it) ----
  const std::vector<clay::Ref<BaoMiHuaItem>>& Corns() const { return _cornList; }
  int PopCount() const { return _popCount; }
  int TargetCornCount() const { return _targetCornCount; }
  int Round() const { return _round; }
  int Difficulty() const { return _currentDifficulty; }
  bool IsDone() const { return _isDone; }
  bool IsGuiding() const { return _isGuiding; }
  /// Touches reach the kernels (the front blocker is open).
  bool IsOpen() const;
  /// The bottom is open and the popcorn is falling out.
  bool IsEmptying() const { return BottomCollider && !BottomCollider->Enabled(); }
  /// Whether the ice cube routine runs.
  bool IceFalls() const { return bool(_iceRoutine); }
  glm::vec3 CameraEndPos() const { return _cameraEndPos; }
  clay::Camera* MainCamera() const { return _mainCamera; }

 protected:
  float PrepareGame() override;
  float ResultDelay() const override { return CompleteDelay; }

 private:
  void StarGuid();
  void CompleteGuid();
  void Init();
  void MoveCamera();
  void ZoomOnce();
  void Done();
  void SetBlocker(bool open);
  /// Opens the popper unless the game is over or a round's end, a freeze or the tutorial keeps it shut.
  void OpenIfDue();
  /// Every kernel back to the pool, the bottom closed again.
  void EmptyContainer();
  void StartPour();
  void StartIce();
  void StopIce();
  clay::Routine GenerateCorn();
  clay::Routine GenerateIce();
  void PlaceWalls();
  glm::vec4 VisibleRect() const;
  static void SetGravity(glm::vec3 g);

  int _currentDifficulty = 0;
  int _targetCornCount = 0;
  clay::Camera* _mainCamera = nullptr;
  glm::vec3 _cameraEndPos{0};
  std::vector<clay::Ref<BaoMiHuaItem>> _cornList;
  int _popCount = 0;
  bool _isDone = false;
  int _round = 0;
  bool _isGuiding = false, _zoomed = false;
  bool _betweenRounds = false, _freezing = false, _guideWaiting = false;
  clay::RoutineHandle _cornRoutine, _iceRoutine;

 public:
  BOOST_DESCRIBE_CLASS(BaoMiHuaManager, (LittleGameBase),
                       (GeneratePointList, RoundCornCount, ArcadeData, CornCount, PopcornContainer,
                        SpoutHalfWidth, ItemPool, IceCornCount, Ice, IceRate, BottomCollider, RoundCount,
                        MainCameraTransform, LeftWall, RightWall, FrontColliderTransform, ColdEffect,
                        BecomeIceDelay, FixTranforms, CompleteDelay, CameraMoveDelay, GenerateCornDelay,
                        GenerateUpForce, GuidePoint1, GuidePoint2, fingerEffectControl),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::BaoMiHua
