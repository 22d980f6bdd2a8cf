#pragma once
// The corner button of the restaurant and cook challenge scenes with its pause panel. Outside the service
// it leaves the scene: home while the Western restaurant has no star yet, else back to the restaurant
// choice. During the service it pauses the game (voices and effects, not the music) and opens a panel with
// a resume and a leave button.
#include <boost/describe.hpp>

#include <functional>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia {

class RestaurantPauseControl : public clay::Component {
 public:
  static constexpr float kPanelButtonScale = 1.3f;
  /// The pause panel's board springs from this share of its size over this long, and its buttons begin to
  /// pop in this long after it opens.
  static constexpr float kBoardFromScale = .6f, kBoardSeconds = .25f, kButtonsDelay = .2f;
  /// While the corner pauses (the service), its own canvas draws and takes touches above the restaurant
  /// shell's panels that hold every other touch (a table being served, the waiter's talk, a fade), and
  /// below the tutorial's mask and the pause panel: a child's tap on the pause button always pauses.
  static constexpr int kPauseSortingOrder = 35;

  clay::Ref<CommonUIButtonBase> BackButton;
  clay::Ref<clay::Image> BackButtonImage;
  clay::Ref<clay::Object> PanelObj;
  clay::Ref<CommonUIButtonBase> PanelBackButton;
  clay::Ref<clay::Image> PanelBackButtonImage;
  clay::Ref<CommonUIButtonBase> PanelPlayButton;
  std::shared_ptr<const clay::Sprite> HomeSprite, ReturnSprite, PauseSprite;
  clay::Ref<clay::Animator> ShowAnima;

  void Start() override;
  /// The scene left from the open panel (its leave button, the cook challenge's return): time runs
  /// again and no channel stays paused in the next scene.
  void OnDestroy() override;

  void SetNormalState();
  void SetPauseState();
  void SetReturnFromOutSide(std::function<void()> action);
  void SetReturnCallback(clay::OwnedCallback<> callback) { _returnCallback = std::move(callback); }
  void SetButtonHome();
  void SetButtonReturn();
  void SetButtonPause();
  void SetPanelButtonHome();
  void SetPanelButtonReturn();
  void HidePauseButton();
  void ShowPauseButton();

  void OnClickPauseButtonCallback();
  void OnClickPlayButtonCallback();
  void OnClickHomeButtonCallback();
  void OnClickReturnButtonCallback();

  bool IsFirstEnter() const { return _isFirstEnter; }
  bool IsPaused() const { return PanelObj && PanelObj->ActiveSelf(); }
  /// The game speed the resume button returns to: the one the pause stopped (a developer may have sped
  /// the game up), changed while paused by the developers' level panel.
  float ResumeTimeScale() const { return _resumeTimeScale; }
  void SetResumeTimeScale(float scale) { _resumeTimeScale = scale; }
  bool CanClick() const { return _isCanClick; }

 private:
  static void SetSprite(clay::Image* image, const std::shared_ptr<const clay::Sprite>& sprite);
  void SendLeaveRecord();
  /// The corner's own canvas (a canvas on the corner button that overrides the sorting), or null.
  clay::Canvas* CornerCanvas() const;
  void LiftCorner(bool lifted);

  bool _isFirstEnter = false;
  bool _isCanClick = true;
  int _restSortingOrder = 0;
  float _resumeTimeScale = 1;
  clay::OwnedCallback<> _returnCallback;

 public:
  BOOST_DESCRIBE_CLASS(RestaurantPauseControl, (clay::Component),
                       (BackButton, BackButtonImage, PanelObj, PanelBackButton, PanelBackButtonImage,
                        PanelPlayButton, HomeSprite, ReturnSprite, PauseSprite, ShowAnima),
                       (), ())
};

}  // namespace Pantrovia
