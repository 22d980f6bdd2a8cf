#pragma once
// A radish or a bomb in its hole: it grows, can be pulled for a few seconds, then sinks back. A drag
// towards the player (up the screen, or sideways on a turned half of the split screen) pulls it: a
// radish flies along a curve into the basket, a bomb bursts. It reports back to its game through three
// callbacks: its hole is free again, a radish was pulled, a bomb was pulled.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_data.h"

namespace Pantrovia::LittleGame::BaLuoBo {

class BaLuoBoBasket;

class BaLuoBoItemControl : public clay::Component,
                           public clay::IPointerDownHandler,
                           public clay::IPointerUpHandler,
                           public clay::IDragHandler {
 public:
  /// A radish can be pulled this long after it starts growing, a bomb later.
  static constexpr float kRadishReady = 0.18f, kBombReady = 0.667f;
  /// Pixels of pull that pull it out while dragging.
  static constexpr float kPullPixels = 1;

  BaLuoBoToolType Type = BaLuoBoToolType::萝卜;
  clay::Ref<clay::Animator> Animator;
  /// The moving body.
  clay::Ref<clay::Transform> Trans;
  clay::Ref<clay::MeshRenderer> SkinMeshRender;
  clay::Ref<BaLuoBoBasket> Basket;
  clay::Ref<clay::Object> LuoBoHideEffect, TakeOutEffect;
  clay::Ref<clay::Camera> MainCamera;

  void SetShow(float showTime, clay::Transform* targetPoint, clay::Transform* InitTrans,
               clay::Animator* holeAnima, std::function<void(clay::Transform*)> showEndCallback,
               std::function<void()> successCallback, std::function<void(glm::vec3)> failCallback,
               bool isGuid, std::function<void()> startGuidCallback, int playerCode);
  void SetSuccess();
  void ChangeMeshrenderMat(bool isOld, float duraTime);
  bool CanPull() const { return _isCanClick; }

  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  /// How far a pointer at `now` has moved from `start` along the pull of player `playerCode`.
  static float PullOf(glm::vec2 start, glm::vec2 now, int playerCode);

 private:
  clay::Routine ShowRadish(float showTime);
  clay::Routine ShowBomb(float showTime);
  void Fire(const char* trigger, bool onItem = true);
  void FlyToBasket();

  bool _isCanClick = false;
  glm::vec2 _starPos{0};
  clay::RoutineHandle _currentRoutine;
  clay::Ref<clay::Transform> _targetPoint, _initTrans;
  clay::Ref<clay::Animator> _holeAnima;
  std::function<void(clay::Transform*)> _showEndCallback;
  std::function<void()> _successCallback;
  std::function<void(glm::vec3)> _failCallback;
  bool _isGuid = false;
  std::function<void()> _startGuidCallback;
  int _playerCode = 0;

 public:
  BOOST_DESCRIBE_CLASS(BaLuoBoItemControl, (clay::Component),
                       (Type, Animator, Trans, SkinMeshRender, Basket, LuoBoHideEffect, TakeOutEffect,
                        MainCamera),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::BaLuoBo
