#pragma once
// Conveyor cut's belt and its cutting zone. The belt's surface scrolls its texture without end, one
// texture width each `BeltMoveTime` of the round's difficulty, and its flap lifts ("掀起") whenever
// something rides in under it. The zone in front of the knife holds the item riding through it: green
// while that is something to cut, red otherwise; the chef's chop asks it what was met.
#include <boost/describe.hpp>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/component.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_data.h"

namespace clay::render {
class Material;
}

namespace Pantrovia::LittleGame::ChuanSongDai {

class ChuanSongDaiManager;
class ChuanSongDaiItemControl;

class ChuanSongDaiMachine : public clay::Component, public clay::ITriggerHandler {
 public:
  clay::Ref<clay::MeshRenderer> BeltRenderer;
  clay::Ref<clay::Animator> Animator;
  /// Seconds the belt's texture takes to scroll one width, for each difficulty.
  std::vector<float> BeltMoveTime{0, 0, 0, 0, 0};

  void Awake() override;
  /// Scrolls at `level`'s pace from where the texture stands, for ever.
  void SetBeltMove(ChuanSongDaiLevel level);
  float GetBeltMoveTime(ChuanSongDaiLevel level) const;
  void Pause();
  void Play();
  void Stop();
  void OnTriggerEnter(clay::Collider& other) override;
  /// The texture's scroll now (its offset along the belt).
  float Offset() const;

 private:
  void SetOffset(float x);
  /// The belt renderer's own copy of its first material (alive while `BeltRenderer` is).
  clay::render::Material* _beltMat = nullptr;
  float _maxOffset = 1;
  clay::Tween _t;

 public:
  BOOST_DESCRIBE_CLASS(ChuanSongDaiMachine, (clay::Component), (BeltRenderer, Animator, BeltMoveTime), (), ())
};

class ChuanSongDaiTrigger : public clay::Component, public clay::ITriggerHandler {
 public:
  /// The tutorial's item stops this long after it enters.
  static constexpr float kGuideStop = 0.3f;

  clay::Ref<Pantrovia::LittleGame::ChuanSongDai::ChuanSongDaiManager> ChuanSongDaiManager;
  clay::Ref<clay::Object> GreenEffect, RedEffect;
  bool IsCanSuccess = false;

  void Start() override;
  void OnTriggerEnter(clay::Collider& other) override;
  void OnTriggerExit(clay::Collider& other) override;
  /// What a chop here meets; the zone is empty and red after it.
  CutType Cut();
  void ShowRedEffect();
  void ShowGreenEffect();
  /// The item in the zone, or null.
  ChuanSongDaiItemControl* CurrentItem() const;

 private:
  clay::Ref<ChuanSongDaiItemControl> _currentItemControl;

 public:
  BOOST_DESCRIBE_CLASS(ChuanSongDaiTrigger, (clay::Component),
                       (ChuanSongDaiManager, GreenEffect, RedEffect, IsCanSuccess), (), ())
};

}  // namespace Pantrovia::LittleGame::ChuanSongDai
