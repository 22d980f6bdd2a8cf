#pragma once
// The sandwich game's plate and grid: `MakeSandwichControl` takes an order, slides the plate in, pops
// each right layer onto it with a squash and slides it out with the sandwich; `ShowSandwichItemControl`
// shows the order in the bubble, its layers standing apart with the wanted one lit; the option grid
// (`IngredientOptionsControl`) puts more cells on offer as orders grow harder, and each cell
// (`OptionGridCollider`) lets a finger drag its offered copy onto the plate, where a wrong one is
// refused and sent back.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "game/littlegame/games/food_drag/food_drag.h"
#include "game/littlegame/games/make_sandwich/sandwich_items.h"

namespace Pantrovia::LittleGame::MakeSandwich {

class MakeSandwichControl;
class IngredientOptionsControl;

class ShowSandwichItemControl : public clay::Component {
 public:
  static constexpr float kBubbleSeconds = 0.3f, kExpandAfter = 0.2f, kReadyAfter = 0.1f;
  static constexpr float kLayerMove = 0.2f, kColumnStep = 0.3f;

  clay::Ref<MakeSandwich::SandwichItem> SandwichItem;
  clay::Ref<clay::Transform> FirstPoint, SecondPoint, Bubble;
  clay::Ref<MakeSandwich::MakeSandwichControl> MakeSandwichControl;
  /// When set, each order's bubble stands this far above `Anchor` as `AnchorCamera` shows it, in the
  /// bubble's units and along its space's up (the bubble's camera turns with a half of the split screen,
  /// its space does not).
  clay::Ref<clay::Camera> TipCamera, AnchorCamera;
  clay::Ref<clay::Transform> Anchor;
  float AnchorLift = 0;

  void Init();
  void SetSandwichItem(const std::vector<IngredientType>& types);
  void ShowBubble();
  void HideBubble();
  void ExpandSandwich();
  void ShowTarget();
  bool NextTarget();
  int CurrentShowIndex() const { return _currentShowIndex; }

 private:
  /// The bubble over its anchor, its column's points with it.
  void PlaceOverAnchor();

  float _distance = 0;
  glm::vec3 _firstPos{0}, _rotation{0};
  int _currentShowIndex = 0;
  bool _isInit = false;

 public:
  BOOST_DESCRIBE_CLASS(ShowSandwichItemControl, (clay::Component),
                       (SandwichItem, FirstPoint, SecondPoint, Bubble, MakeSandwichControl, TipCamera,
                        AnchorCamera, Anchor, AnchorLift),
                       (), ())
};

class MakeSandwichControl : public clay::Component {
 public:
  /// The plate slides this far along its forward axis, in this long.
  static constexpr float kPlateShift = 0.5f, kPlateSeconds = 0.3f;
  static constexpr float kSquashAfter = 0.1f, kSquashSeconds = 0.08f, kSquashHold = 0.1f;
  static constexpr float kOutAfter = 0.5f, kHintFirst = 0.5f, kHintPass = 1;
  /// The hand starts this many pixels from the plate (half that on a narrow half).
  static constexpr float kHintReach = 180;

  clay::Ref<clay::Transform> Plate;
  clay::Ref<SandwichItem> SandwithItem;
  clay::Ref<clay::Transform> FinishedPartsParent;
  float PressStrength = 0.15f;
  /// The squash's easing, over 0 to 1.
  clay::AnimationCurve PressCurve{"", "", {{0, 0, 0, 0}, {1, 1, 0, 0}}};
  clay::Ref<clay::Camera> MainCam;
  clay::Ref<MakeSandwich::ShowSandwichItemControl> ShowSandwichItemControl;
  int PlayerCode = 0;
  IngredientType CurrentTargetType = IngredientType::白面包;
  bool IsReady = false;

  void Awake() override;

  void SetGuide(bool isGuide);
  void SetDoneOneCallback(std::function<void()> callback) { _doneOneCallback = std::move(callback); }
  void SetTarget(const std::vector<IngredientType>& types);
  void DoneOneIngredient();
  void PlateOut();
  void OnDownIngredient();
  void OnDropIngredient();

  const std::vector<IngredientType>& Wanted() const { return _targetTypeList; }
  int CurrentTargetIndex() const { return _currentTargetIndex; }
  bool NeedsHint() const { return _isNeedHint; }

 private:
  void ShowHint();

  clay::Tween _pressedTween;
  std::vector<IngredientType> _targetTypeList;
  int _currentTargetIndex = 0;
  std::function<void()> _doneOneCallback;
  bool _isGuide = false, _isNeedHint = false, _isDragItem = false;
  glm::vec3 _guidePos1{0}, _guidePos2{0};

 public:
  BOOST_DESCRIBE_CLASS(MakeSandwichControl, (clay::Component),
                       (Plate, SandwithItem, FinishedPartsParent, PressStrength, PressCurve, MainCam,
                        ShowSandwichItemControl, PlayerCode),
                       (), ())
};

class OptionGridCollider : public clay::Component {
 public:
  /// While held, the ingredient is drawn on this layer.
  static constexpr int kDragLayer = 16;

  IngredientType Type = IngredientType::白面包;
  clay::Ref<clay::Camera> PropCam;
  clay::Ref<MakeSandwich::MakeSandwichControl> MakeSandwichControl;
  clay::Ref<IngredientItem> CurrentDragIngredient;
  bool IsUsing = false;

  void Start() override;
  void Update() override;

  void SetHitPlateCallback(std::function<void(OptionGridCollider*, IngredientItem*)> callback) {
    _hitPlateCallback = std::move(callback);
  }
  void SetDragIngredient(IngredientItem* item);
  void SetDragable(bool dragable);
  void IngredientMoveBack();
  void OnDown();
  void OnDropIngredient(FoodDrop at);
  bool CanDrag() const { return _drag.Enabled(); }
  bool IsHeld() const { return _drag.Held(); }

 private:
  void Attach();

  FoodDrag _drag;
  bool _attached = false;
  std::function<void(OptionGridCollider*, IngredientItem*)> _hitPlateCallback;

 public:
  BOOST_DESCRIBE_CLASS(OptionGridCollider, (clay::Component), (Type, PropCam, MakeSandwichControl), (), ())
};

class IngredientOptionsControl : public clay::Component {
 public:
  /// Entry i: the stack of ingredient type i, the copies lying on the cell of that type (the top one
  /// first), gathered when the grid wakes.
  std::vector<IngredientItemList> AllIngredientList;
  std::vector<clay::Ref<OptionGridCollider>> GridList;
  clay::Ref<MakeSandwich::MakeSandwichControl> MakeSandwichControl;

  void Awake() override;
  void Init(std::function<void()> hitWrongCallback);
  void SetOptions(const std::vector<IngredientType>& optionTypes, bool isInit);
  void OnIngredientHitPlate(OptionGridCollider* cell, IngredientItem* item);
  void StopAllDrag();
  void StopDrag();
  int OnOffer() const;

 private:
  std::function<void()> _hitWrongCallback;

 public:
  BOOST_DESCRIBE_CLASS(IngredientOptionsControl, (clay::Component), (GridList, MakeSandwichControl), (), ())
};

}  // namespace Pantrovia::LittleGame::MakeSandwich
