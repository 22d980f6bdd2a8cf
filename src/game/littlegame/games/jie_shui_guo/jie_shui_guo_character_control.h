#pragma once
// Catch fruit's chef with the basket, dragged sideways under the falling fruit: the finger's point on the
// plane through the chef, facing the camera, gives the chef's x, held where the whole chef is seen inside
// its player's part of the screen and clear of the pause corners; the chef runs while dragged and turns
// the way it goes. A stone or a bomb dazes it for a second, when it cannot be dragged.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <utility>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer_handlers.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace Pantrovia::LittleGame {
class LittleGameCharacterControl;
}

namespace Pantrovia::LittleGame::JieShuiGuo {

class JieShuiGuoManager;

class JieShuiGuoCharacterControl : public clay::Component,
                                   public clay::IBeginDragHandler,
                                   public clay::IDragHandler,
                                   public clay::IEndDragHandler {
 public:
  /// Seconds a stone or a bomb dazes the chef.
  static constexpr float kStun = 1;

  clay::Ref<JieShuiGuoManager> Manager;
  /// The chef model, made under this root on the first frame.
  clay::Ref<Pantrovia::LittleGame::LittleGameCharacterControl> CharacterControl;
  /// The colliders a finger drags the chef by, switched off at the end.
  std::vector<clay::Ref<clay::BoxCollider>> BoxCollidets;
  /// Pixels kept between the chef as drawn and its part of the screen's edges or a pause corner, and at
  /// those edges the drag point cannot enter.
  float Edge = 30;
  /// The chef's x offset from the drag point.
  glm::vec3 DragOffset{0};

  /// Builds the chef model (player two's is always the girl), dressed in the saved look, with its basket.
  void InitCharacterData(clay::Camera* mainCamera);
  /// Dragging allowed or not; the game spawns obstacles only while it is.
  void SetCanDrag(bool isCanDrag);
  /// `callback` is called once at the next drag's start (the tutorial's hand waits for it).
  void SetDragEndCallback(std::function<void()> callback) { _dragGuidEndCallback = std::move(callback); }
  /// Dazed: no dragging for a second.
  void SetHit();
  /// The end: the colliders off, no more dragging.
  void Stop();

  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;

  bool CanDrag() const { return _isCanDrag; }
  bool IsDragging() const { return _isDraging; }
  /// The screen point a drag at `pointer` is taken at: inside the player's part of the screen.
  glm::vec2 ClampToPlay(glm::vec2 pointer) const;
  /// The least and most x the chef's root may take: at each the chef's drawn box lies inside the player's
  /// part of the screen and clear of the pause corners shown, `Edge` pixels from both (no bounds until
  /// the chef's outline is taken).
  std::pair<float, float> XRange() const;
  /// Takes the chef's outline as it now stands, once: the game does as play starts, else the first drag.
  void TakeOutline();

 private:
  clay::Routine Recover();
  clay::Ref<clay::Transform> _moveTrans;
  glm::vec3 _oriPos{0};
  clay::Ref<clay::Camera> _mainCamera;
  glm::vec3 _planeNormal{0, 0, 1};
  /// The corners of the chef's drawn parts from its root, and mirrored across it.
  std::vector<glm::vec3> _outline;
  /// The x range of the drag under way.
  std::pair<float, float> _range{-1e9f, 1e9f};
  bool _isCanDrag = false;
  bool _isDraging = false;
  float _idleTime = kStun;
  clay::RoutineHandle _currentIdleRoutine;
  std::function<void()> _dragGuidEndCallback;

 public:
  BOOST_DESCRIBE_CLASS(JieShuiGuoCharacterControl, (clay::Component),
                       (Manager, CharacterControl, BoxCollidets, Edge, DragOffset), (), ())
};

}  // namespace Pantrovia::LittleGame::JieShuiGuo
