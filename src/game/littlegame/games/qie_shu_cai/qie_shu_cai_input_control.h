#pragma once
// Swipe cut's finger: while the game lets it, the blade follows this player's touch and every item the
// stroke passes over since the last frame is cut, however fast the finger goes (the stroke is a segment
// from the last point to this one, not a point). A fast stroke swooshes, at most one swoosh a tenth of a
// second; while the pumpkin hangs, each new direction of stroke slashes it and pushes the camera rig.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/littlegame/two_player_input_control.h"

namespace Pantrovia::LittleGame {
class ShakeCameraControl;
class LittleGameUIBase;
}  // namespace Pantrovia::LittleGame

namespace Pantrovia::LittleGame::QieShuCai {

class QieShuCaiEffect;
class QieShuCaiItemControl;

enum class InputDirec : int32_t { 初始, 左上, 左下, 右上, 右下 };
BOOST_DESCRIBE_ENUM(InputDirec, 初始, 左上, 左下, 右上, 右下)

class QieShuCaiInputControl : public clay::Component {
 public:
  /// Pixels a frame below which the finger rests and cuts nothing; above the other a stroke swooshes.
  static constexpr float kRestPixels = 1, kSwooshPixels = 10, kSlashPixels = 5;
  static constexpr float kSwooshSeconds = 0.1f;

  InputDirec Direc = InputDirec::初始;
  /// Turns touches into the blade's place.
  clay::Ref<clay::Camera> MainCamera;
  /// The blade that follows the finger, and its light while it swipes.
  clay::Ref<clay::Object> MoveEffect;
  clay::Ref<clay::Object> EffectLight;
  bool IsStar = false;
  /// The pumpkin hangs, waiting for its cuts.
  bool IsLast = false;
  int PlayerCode = 0;
  clay::Ref<QieShuCai::QieShuCaiEffect> QieShuCaiEffect;
  clay::Ref<LittleGame::ShakeCameraControl> ShakeCameraControl;
  /// Where this player's items fly: the items under it are the ones this finger cuts.
  clay::Ref<clay::Transform> ItemsRoot;
  /// The depth of the items' plane, where the blade moves.
  float Depth = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  /// A stroke from `from` to `to` (screen pixels) this frame: cuts what it passes over, answers how many.
  int CutAlong(glm::vec2 from, glm::vec2 to);
  void OnJudegDirection();
  /// Where the last stroke's effect showed (the blade's place), for the bomb's burst and text.
  glm::vec3 BladePosition() const;

 private:
  clay::Routine WaitsometimeToResetEffectsound();
  void BladeOff();
  bool _swoosh = false;
  clay::RoutineHandle _routine;
  glm::vec3 _lastPos{0}, _direction{0};
  bool _hasLast = false;
  TwoPlayerInputControl _inputControl{0};

 public:
  BOOST_DESCRIBE_CLASS(QieShuCaiInputControl, (clay::Component),
                       (Direc, MainCamera, MoveEffect, EffectLight, IsStar, IsLast, PlayerCode,
                        QieShuCaiEffect, ShakeCameraControl, ItemsRoot, Depth),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::QieShuCai
