#pragma once
// The flyer's invitation: a panel over the night with the player's chef in a versus pose, asking the
// child to a mini-game. Yes leaves the rest (which keeps counting) for a game drawn at random among those
// not offered lately, played in challenge mode; no closes the panel.
#include <boost/describe.hpp>

#include <functional>

#include "engine/flow/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/data/little_game_types.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::Ascend {

class AscendStarLittlegamePanelControl : public clay::Component {
 public:
  /// Seconds the chef takes to strike the versus pose before it is held.
  static constexpr float kPoseSeconds = .6f;

  clay::Ref<CommonUIButtonBase> ConfrimButton, CancelButton;
  clay::Ref<clay::Object> Panel, Mask;
  /// Keeps taps off the street while the panel is open.
  clay::Ref<clay::BoxCollider> BoxCollider;
  clay::Ref<clay::Transform> CharacterInitPoint;
  clay::Ref<Character::CharacterControl> CharacterControl;

  void InitPanel();
  void ShowPanel(std::function<void()> startLittlegameCallback);
  void HidePanel();
  void SetBreath(clay::Transform& button);
  void OnClickConfirmButtonCallback();
  void ToLittlegame();
  void OnDisable() override;

  bool IsOpen() const { return Panel && Panel->ActiveSelf(); }
  /// The game the invitation offers, drawn uniformly among the mini-games not in the recent list.
  static LittleGameType DrawOffer(const Data::LittleGame::LittleGameData& record);

 private:
  clay::Tween _buttonTween;
  bool _isClickConfirm = false;
  std::function<void()> _startLittlegameCallback;

 public:
  BOOST_DESCRIBE_CLASS(AscendStarLittlegamePanelControl, (clay::Component),
                       (ConfrimButton, CancelButton, Panel, Mask, BoxCollider, CharacterInitPoint), (),
                       (_isClickConfirm))
};

}  // namespace Pantrovia::Ascend
