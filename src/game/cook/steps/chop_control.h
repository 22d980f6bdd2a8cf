#pragma once
// Chopping on the board: one downward swipe a cut, each cut at the next of a row of points from one end of
// the food to the other. A cut really splits the piece under the knife (its mesh-cut component gets a
// "Split" with the cut's plane); the last cut lets the end piece fall away. Each cut moves the pointer one
// cut further; the Done button ends the step.
//
// ChopControl cuts one piece at ChopCount points; ChopTomatoControl cuts two tomatoes, sending the first
// one's rest away at its middle cut and going on with the second. ChopOnionControl and
// ChopStrawberryControl cut at their authored points: the first cut halves the food and the halves part,
// the later cuts slice the half still under the knife. ChopShallotControl cuts a spring onion laid out as
// separate rings: each cut lets the next ring roll away from the knife, the last one the root end too.
#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/physics/rigidbody.h"
#include "game/cook/steps/board_step_control.h"
#include "game/foundation/gesture/swipe_gestures.h"

namespace Pantrovia::Cook {

class ChopControl : public BoardStepControl {
 public:
  /// Parent of the food pieces; its first child is under the knife at the start.
  clay::Ref<clay::Transform> IngredientsParent;
  /// Parent of the authored cut points; the first and the last bound the row.
  clay::Ref<clay::Transform> CutPointsParet;
  /// The touch area that carries the swipe.
  clay::Ref<clay::Object> OperationAreaObj;
  /// The effect made at each cut (a template's asset path).
  std::string EffectOriObject;
  /// Extra push given to the pieces, alternating in direction cut by cut.
  glm::vec3 ExtraForce{0};
  /// Cuts: drawn when the component wakes, 4 to 6.
  int ChopCount = 0;
  /// The knife (optional): it hovers over the next cut at the height it is authored at (its authored x
  /// is its offset from the cut), comes down on each cut and goes on over the next. The station's own
  /// knife, lying by the board, hides meanwhile.
  clay::Ref<clay::Transform> Knife;
  /// The knife's height, in its parent's frame, when its edge meets the board.
  float KnifeCutHeight = 0;

  static constexpr float kSwipePixels = 50;
  static constexpr float kCutPause = 0.1f;
  /// The knife's stroke: down onto the board, then up and over the next cut.
  static constexpr float kKnifeDownSeconds = 0.07f, kKnifeOverSeconds = 0.2f;
  /// As it comes down the knife rocks on its tip, its handle rising by this much (degrees), so the handle
  /// stays up clear of the food that waits beside the board's middle.
  static constexpr float kKnifeRockDegrees = 22;

  void Awake() override;
  glm::vec4 ResetColorWeights() override { return WeightsFormA(ChopCount); }
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;

  int CutTime() const { return _cutTime; }
  const std::vector<glm::vec3>& ChopPoints() const { return _chopPoints; }
  clay::Object* CurrentPiece() const { return _currentChopIngredient.Get(); }

 protected:
  /// A swipe: one cut (virtual: the shallot releases slices instead of splitting).
  virtual void OnDragDirection();
  virtual void DrawChopCount();
  /// The cut sound the food's name picks.
  const char* CutSound() const;
  virtual void FillChopPoints();
  void SpawnEffect(glm::vec3 at);
  /// Sends the piece "Split" with the plane through `at` facing world left.
  static void SplitAt(clay::Object& piece, glm::vec3 at, glm::vec3 extraForce, bool postSplit);
  /// The last child of `parent` whose name holds "0": the piece still under the knife.
  static clay::Object* LastRemainder(clay::Transform& parent);
  static void Release(clay::Object* piece, glm::vec3 force);
  /// The slice a cut has just freed (the newest "1" piece) topples away from the knife onto its back, its
  /// cut face up, and comes to rest on the board and on any slice laid before it; a piece longer than it
  /// is tall is left to slide away as it lies.
  void LaySliceDown(clay::Transform& parent);
  /// The last cut lets the end piece (the last "0" under `parent`) fall away from the knife, staying on
  /// the board with its face to be seen.
  void LetEndPieceFall(clay::Transform& parent);
  /// A piece left to wait (a half, a tomato's rest) stands with its cut face turned sideways, edge-on to
  /// the camera, the face towards world x's `faceX` side: it tips back onto its rounded side so the face
  /// shows upwards, rolling no further out than its own footprint.
  static void SettleFaceUp(clay::Object& piece, float faceX);
  void ShowGestureHint() override;
  void HideGestureHint() override;
  /// The knife comes over the first cut, and the station's knife by the board hides.
  void TakeUpKnife();
  /// The knife comes down at `at`, then rises over the cut `next` (or over the middle of the row when
  /// none is left).
  void StrikeKnife(glm::vec3 at, int next);
  /// Where the knife hovers over the world point `at`, in its parent's frame.
  glm::vec3 KnifeOver(glm::vec3 at) const;
  /// Stands the knife at `place` (its parent's frame), rocked on its tip by `rock` (0 level, 1 the full
  /// rock), the tip's edge staying where it is when level.
  void PoseKnife(glm::vec3 place, float rock);

  std::vector<glm::vec3> _chopPoints;
  int _cutTime = 0;
  clay::Ref<clay::Object> _currentChopIngredient;
  clay::Ref<DirectionGesture> _directionGesture;
  glm::vec3 _knifeRest{0};
  glm::quat _knifeTurn{1, 0, 0, 0};
  /// Where the knife stands level (its pose before any rock).
  glm::vec3 _knifePlace{0};
  /// Where each slice laid down so far comes to rest (its world bounds), so a later one can rest on it.
  std::vector<std::pair<glm::vec3, glm::vec3>> _laid;

 public:
  BOOST_DESCRIBE_CLASS(ChopControl, (BoardStepControl),
                       (IngredientsParent, CutPointsParet, OperationAreaObj, EffectOriObject, ExtraForce,
                        ChopCount, Knife, KnifeCutHeight),
                       (), ())
};

class ChopTomatoControl : public ChopControl {
 public:
  /// The tomatoes, in cutting order.
  clay::Ref<clay::Transform> TomatoParent;
  /// The middle cut, which sends the first tomato's rest away: ChopCount / 2.
  int StitchingIndex = 2;
  /// Where the first tomato's rest waits (optional): it hops there at the middle cut, clear of the second
  /// tomato's slices, and tips onto its back with its cut face up. Without it the rest is pushed aside.
  clay::Ref<clay::Transform> RestPlace;

  static constexpr float kHopSeconds = 0.3f, kHopHeight = 0.03f;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  int TomatoIndex() const { return _tomatoIndex; }

 protected:
  void DrawChopCount() override;
  void OnDragDirection() override;
  void OnFoodReady() override;

 private:
  clay::Routine GuideProgressBar();
  bool TutorialDue() const;
  /// The middle cut: the first tomato's rest goes to its place, or is pushed aside.
  void SetRestAside(clay::Object& rest);

  std::vector<clay::Ref<clay::Object>> _tomatoList;
  int _tomatoIndex = 0;

 public:
  BOOST_DESCRIBE_CLASS(ChopTomatoControl, (ChopControl), (TomatoParent, StitchingIndex, RestPlace), (), ())
};

/// A spring onion made of its rings, in cutting order, and its root end last: one cut at each authored
/// cut point frees the ring under the knife, which rolls away from the blade; the last cut lets the root
/// end fall back too. The count of cuts is the count of authored cut points, so the bar, the hint and
/// the rings agree.
class ChopShallotControl : public ChopControl {
 public:
  /// The rings in order, the root end last; each a kinematic body until its cut.
  std::vector<clay::Ref<clay::Rigidbody>> ShallotPiceList;

  static constexpr float kRollSeconds = 0.3f;
  /// How far a freed ring rolls from the knife, and the root end back from it (m, in the step's frame).
  static constexpr float kRollAway = 0.02f, kRootBack = 0.012f;

  /// The rings freed so far.
  int FreedCount() const { return _freed; }

 protected:
  void DrawChopCount() override;
  void FillChopPoints() override;
  void OnDragDirection() override;

 private:
  /// The ring (or root end) rolls `by` along world x, turning on its own axis as it goes, and settles on
  /// the board: a tween, so it never leaves the board whatever the frame rate.
  void RollAway(clay::Transform& piece, float by);
  int _freed = 0;

 public:
  BOOST_DESCRIBE_CLASS(ChopShallotControl, (ChopControl), (ShallotPiceList), (), ())
};

/// The onion and the strawberry: the first cut parts the two halves (the strawberry's is a real split, the
/// onion comes as two halves already), every later cut slices the half that is still to be cut.
class ChopHalvesControl : public ChopControl {
 public:
  /// Where the two halves go at the first cut: child 0 for the pieces whose name holds "0", child 1 for
  /// the others.
  clay::Ref<clay::Transform> HalfIngredientParent;
  /// Eases the halves' parting.
  clay::AnimationCurve FirstCutCurve;

  static constexpr float kPartSeconds = 0.5f;
  static constexpr float kFirstPause = 0.5f;

  void Awake() override;
  glm::vec4 ResetColorWeights() override { return WeightsFormB(ChopCount); }

 protected:
  void FillChopPoints() override;
  void OnDragDirection() override;
  /// The strawberry splits at its first cut too; the onion only parts its halves.
  virtual bool SplitsFirstCut() const { return false; }
  void PartHalves();
  float Ease(float k) const;

 public:
  BOOST_DESCRIBE_CLASS(ChopHalvesControl, (ChopControl), (HalfIngredientParent, FirstCutCurve), (), ())
};

class ChopOnionControl : public ChopHalvesControl {
 protected:
  bool SplitsFirstCut() const override { return false; }

 public:
  void GoOn() override;
  BOOST_DESCRIBE_CLASS(ChopOnionControl, (ChopHalvesControl), (), (), ())
};

class ChopStrawberryControl : public ChopHalvesControl {
 protected:
  bool SplitsFirstCut() const override { return true; }

 public:
  BOOST_DESCRIBE_CLASS(ChopStrawberryControl, (ChopHalvesControl), (), (), ())
};

}  // namespace Pantrovia::Cook
