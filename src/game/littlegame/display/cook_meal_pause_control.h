#pragma once
// The pause and back buttons of every mode display. During play the corner buttons pause: the game's
// time stops (time scale 0), the voices and effects pause and a panel grows in on real time with a back
// and a play button. After the end one back button leads to the world map. However the game is left,
// by the panel, the corner or the back key, time runs again and the paused channels are released, so
// nothing stays paused in the next scene.
#include <boost/describe.hpp>

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::LittleGame {

class CookMealPauseControl : public clay::Component {
 public:
  /// The panel's buttons grow in after this much real time, to this scale.
  static constexpr float kPanelButtonsDelay = 1, kPanelButtonScale = 1.3f;

  std::shared_ptr<const clay::Sprite> ReturnSprite, PauseSprite;
  clay::Ref<clay::Object> PanelObj;
  clay::Ref<Pantrovia::CommonUIButtonBase> BackButton;
  clay::Ref<Pantrovia::CommonUIButtonBase> PlayerOneBackButton, PlayerTwoBackButton;
  clay::Ref<Pantrovia::CommonUIButtonBase> PanelBackButton, PanelPlayButton;
  bool isPause = false;

  void Awake() override;
  void Start() override;
  /// Leaving while paused (the scene goes) releases the time scale and the paused channels.
  void OnDestroy() override;
  void SetPauseState();
  void SetBackState();
  void OnClickPauseButtonCallback();
  void OnClickPlayButtonCallback();
  void OnClickReturnButtonWithEvent();
  void OnClickReturnButtonCallback();

 private:
  /// Leaves the game (its pause released) by `to`.
  void Leave(void (*to)());
  /// Two players sit at the screen's two ends: the panel's board turns as the corner that paused is
  /// turned, towards that player (upright for the one corner of the other modes).
  void TurnBoardAs(const Pantrovia::CommonUIButtonBase& corner);

 public:
  bool CanClick() const { return _isCanClick; }

  /// Time runs again and paused voices and effects are released: every way out of a game does this.
  static void ReleasePause();

 private:
  void SetButtonSprite(Pantrovia::CommonUIButtonBase* button,
                       const std::shared_ptr<const clay::Sprite>& sprite);
  void Rebind(Pantrovia::CommonUIButtonBase* button, void (CookMealPauseControl::*handler)());
  bool _isCanClick = true;

 public:
  BOOST_DESCRIBE_CLASS(CookMealPauseControl, (clay::Component),
                       (ReturnSprite, PauseSprite, PanelObj, BackButton, PlayerOneBackButton,
                        PlayerTwoBackButton, PanelBackButton, PanelPlayButton, isPause),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
