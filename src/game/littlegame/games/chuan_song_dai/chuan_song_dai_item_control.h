#pragma once
// Conveyor cut's riding things: a vegetable, a fruit or a bomb rides the belt along z from its start to
// its end at the round's speed. Chopped, a bomb bangs and is gone; anything else hops, swells and is cut
// across the belt by the kitchen's mesh cut: an inactive copy of its look is split into two pieces that
// fall apart along the belt under physics and ride on to its end, where the item sinks and goes back to
// its pool.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_data.h"

namespace Pantrovia::LittleGame::ChuanSongDai {

/// One piece of a cut item: still until it falls apart, pushed along the belt, one way or the other.
class ChuanSongDaiPart : public clay::Component {
 public:
  clay::Ref<clay::Transform> Trans;
  clay::Ref<clay::Rigidbody> Rigidbody;
  clay::Ref<clay::Collider> Collider;
  /// The push's scale.
  float Stength = 1;
  glm::vec3 ForceDirection{0};

  void Start() override;
  void OnDisable() override;
  /// The i-th piece falls apart: the first pushed towards -z, every other towards +z.
  void Apart(int i);
  /// Still: no collider, no gravity, kinematic.
  void SetFall();
  /// The push the i-th piece gets along z.
  float Push(int i) const { return (i == 0 ? -kAlong : kAlong) * Stength * _forceDelta; }

  static constexpr float kAlong = 0.8f;

 private:
  float _forceDelta = 2;
  glm::vec3 _oriLocalPos{0}, _oriLocalAngle{0};
  bool _hasRest = false;

 public:
  BOOST_DESCRIBE_CLASS(ChuanSongDaiPart, (clay::Component),
                       (Trans, Rigidbody, Collider, Stength, ForceDirection), (), ())
};

class ChuanSongDaiItemControl : public clay::Component {
 public:
  /// A cut: the hop and swell after this, lasting this, to this scale; then back in this.
  static constexpr float kHopAfter = 0.04f, kHop = 0.05f, kHopSeconds = 0.05f, kSwell = 1.8f, kBack = 0.1f;
  /// A bomb bangs this long after the chop; the camera shakes this much.
  static constexpr float kBangAfter = 0.15f, kShake = 4;
  /// At the belt's end the item sinks this far in this long.
  static constexpr float kSink = 0.5f, kSinkSeconds = 0.4f;

  /// The pieces the item fell apart into (made by the cut).
  std::vector<clay::Ref<ChuanSongDaiPart>> ChuanSongDaiParts;
  clay::Ref<clay::BoxCollider> Collirder;
  /// The cut's effect, shown from the cut until the item leaves the belt.
  clay::Ref<clay::Object> Effect;
  /// The whole look, hidden once cut.
  clay::Ref<clay::Object> Body;
  /// An inactive copy of the look, with the mesh cut, that the cut splits into the pieces.
  clay::Ref<clay::Object> Whole;

  void OnDisable() override;
  /// Rides to `targetPos`'s z in `moveTime`, linear; reports a cut to `cutCallback` (false for a bomb)
  /// and its arrival at the end to `removeCallback`.
  void SetMove(glm::vec3 targetPos, float moveTime, std::function<void(bool)> cutCallback,
               std::function<void(ChuanSongDaiItemControl*)> removeCallback, clay::Camera* playerCamera);
  /// The rest of the way at a new round's pace: the share left of `moveTime`.
  void OnChangeItemMoveSpeed(float moveTime);
  /// Stops where it is (the tutorial's item waits in the zone); a cut resumes it.
  void Pause();
  /// Chopped: a bomb stuns ("眩晕"), anything else is cut ("切").
  CutType Cut();
  bool IsBomb() const;
  bool IsCut() const { return _isCut; }
  /// How far along the belt it is: 0 at its start, 1 at its end.
  float Progress() const;

 private:
  void ReachEnd();
  void FallApart();
  std::function<void(bool)> _cutCallback;
  std::function<void(ChuanSongDaiItemControl*)> _removeCallback;
  clay::Tween _currentMoveT;
  glm::vec3 _oriPos{0}, _targetPos{0};
  clay::Ref<clay::Camera> _playerCamera;
  clay::Ref<clay::Object> _pieces;
  bool _isCut = false;

 public:
  BOOST_DESCRIBE_CLASS(ChuanSongDaiItemControl, (clay::Component),
                       (ChuanSongDaiParts, Collirder, Effect, Body, Whole), (), ())
};

}  // namespace Pantrovia::LittleGame::ChuanSongDai
