#pragma once
// The chopping board of Japanese chopping: it queues the foods, brings each onto the board, shows the
// target lines in batches while the left hand slides back, turns taps and downward strokes into cuts,
// cuts the finger when a cut comes with no line shown, and hands every finished food to the manager.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/littlegame/games/ri_shi_liao_li/chop_items.h"
#include "game/littlegame/two_player_input_control.h"

namespace clay {
namespace render {
class Material;
}
}  // namespace clay

namespace Pantrovia::LittleGame::RiShiLiaoLi {

class ChopControl : public clay::Component {
 public:
  /// The board's layer for foods seen by the orthogonal camera, and the main camera's.
  static constexpr int kOrthogonalLayer = 16, kMainLayer = 0;

  /// Food templates, by the value of their FoodType.
  std::vector<clay::Ref<clay::Object>> OriginalFoodItemList;
  clay::Ref<ChopLineControl> LineControl;
  clay::Ref<ChopFoodGenerator> Generator;
  clay::Ref<ChopEffetPool> EffectPool;
  clay::Ref<clay::Camera> WorldCam;
  /// Its up axis is the way a food comes in; its right axis the way in two-player mode.
  clay::Ref<clay::Transform> ChopCameraPoint;
  clay::Ref<clay::Transform> FoodParent;
  clay::Ref<clay::Transform> ChoppingBlock;
  /// The knife, which comes down at every cut (optional).
  clay::Ref<clay::Transform> Knife;
  clay::Ref<clay::Transform> Hand;
  clay::Ref<clay::Transform> HandPoint;
  clay::Ref<clay::Animator> HandAnim;
  clay::Ref<clay::MeshRenderer> HandRenderer;
  clay::Ref<clay::ParticleSystem> CutEffect;
  /// The batch size is drawn from x (inclusive) to y (exclusive), both taken whole.
  glm::vec2 ChopRange{1, 4};
  float DoneChopWaitTime = 0.1f;
  float MoveOneLineDuration = 0.08f;
  float DoneFoodWaitTime = 0.1f;
  bool IsChopable = false;
  bool IsFinished = false;

  void Awake() override;
  void Update() override;

  void InitChop(int typeCount, int minCount, int maxCount, std::function<void()> cutFingerCallback,
                std::function<void(ChopFoodItem*)> doneChopCallback, bool isNormal, int playerCode);
  /// The next food onto the board.
  void InitChopFood();
  void StartChop() { InitChopFood(); }
  void SetChopInfo(int typeCount, int minCount, int maxCount);
  /// One cut.
  void ChopOnce();

  // ---- what the player and the tests read ----
  ChopFoodItem* CurrentFood() const { return _currentFood.Get(); }
  /// A line is shown for the next cut: a cut now cuts the food, not the finger.
  bool LineReady() const { return IsChopable && _showCount > _currentChopCount; }
  int TargetCutCount() const { return _targetCutCount; }
  int TotalCutsMade() const { return _totalChopCount; }
  int TypeCount() const { return _typeCount; }
  int MinCount() const { return _minCount; }
  int MaxCount() const { return _maxCount; }
  bool FingerHurt() const { return _hurt; }

 private:
  void AppendQueue();
  void ResetChopCount();
  void ConfirmDone();
  void CutFinger();
  clay::Routine MoveToShowTargetLine();
  clay::Routine PutPieceInHand();
  void ShakeAtCut();
  void SetHandTransition(float value);
  /// Where the hand holds the food at chop point `index`.
  glm::vec3 HandAt(int index) const;
  /// The way the current food comes in.
  glm::vec3 ArrivalDirection() const;
  int RandomBatch() const;

  int _playerCode = 0;
  TwoPlayerInputControl _input{0};
  std::vector<FoodType> _targetTypeList;
  int _typeCount = 1, _minCount = 1, _maxCount = 2;
  std::vector<int> _nameIndexList;
  int _currentFoodIndex = 0;
  int _targetCutCount = 0;
  int _targetCutIndex = -1;
  int _onceChopCount = 0;     // cuts in the current batch
  int _showCount = 0;         // lines revealed in the current batch
  int _currentChopCount = 0;  // cuts made in the current batch
  int _totalChopCount = 0;
  clay::Ref<ChopFoodItem> _currentFood;
  bool _hasPlayed = false;
  bool _wasCutlet = false;
  std::function<void(ChopFoodItem*)> _doneChopCallback;
  std::function<void()> _cutFingerCallback;
  bool _isNormal = true;
  bool _hurt = false;
  std::vector<clay::Ref<clay::Transform>> _withdrawList;
  std::vector<glm::vec3> _chopPoints;
  std::shared_ptr<clay::render::Material> _handMaterial;
  clay::Tween _resetChop, _confirmDone;
  clay::RoutineHandle _lineRoutine;
  // Touch state.
  bool _isDown = true, _isDrag = false;
  glm::vec2 _lastPos{0}, _currentPos{0};
  float _delta = 0, _totalDelta = 0;

 public:
  BOOST_DESCRIBE_CLASS(ChopControl, (clay::Component),
                       (OriginalFoodItemList, LineControl, Generator, EffectPool, WorldCam, ChopCameraPoint,
                        FoodParent, ChoppingBlock, Knife, Hand, HandPoint, HandAnim, HandRenderer, CutEffect,
                        ChopRange, DoneChopWaitTime, MoveOneLineDuration, DoneFoodWaitTime, IsChopable,
                        IsFinished),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::RiShiLiaoLi
