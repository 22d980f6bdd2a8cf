#pragma once
// The select screen's first stage: the player's chef, the chef-rank strip with the stars of the current
// rank, and three ways to play, each a panel that unfolds as the screen opens: against the cook
// ("挑战模式"), against the clock ("街机模式") and two players on one screen ("双人模式"). A tap on one keeps
// the mode, flies its panel to the middle in a flash of light and then hands over to the game carousel.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/ease.h"
#include "engine/flow/routine.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/little_game_types.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/littlegame/little_game_star_scroll_rect.h"

namespace Pantrovia::LittleGame {

class ChallengeUIController : public clay::Component {
 public:
  static constexpr float ChallengeButtonSize = 0.78f, OtherModeButtonSize = 0.8f;

  clay::Ref<clay::Transform> ChallengeUIPanel;
  /// Seconds between the challenge panel's unfolding and the other two.
  float effectSpacing = 0.15f;
  /// The chef: a placeholder on its stage that the player's chef replaces; the stage's camera films it.
  clay::Ref<clay::Object> CharacterPoint;
  clay::Ref<clay::Object> CharacterStage;
  clay::Ref<LittleGameStarScrollRect> StartScrollRect;
  std::vector<clay::Ref<LittleGameStartItem>> Items;
  /// The strip position that centres each rank.
  std::vector<float> ScrollPos;
  clay::Ref<CommonUIButtonBase> ChallengeButton, ArcadePanel, ArcadeButton, TwoPlayerPanel, TwoPlayerButton;
  /// Back to the map (a child has no other way out of the mode panel than the back key).
  clay::Ref<CommonUIButtonBase> ReturnButton;
  std::shared_ptr<clay::render::Material> GreyMat;
  std::shared_ptr<const clay::Sprite> LocksStar, UnLockStar;
  clay::Ref<clay::Object> ShowEffect, IdleShowEffect;
  /// Carries a chosen panel during its flight.
  clay::Ref<clay::Transform> clickEffectCanvas;
  bool couldClickStartBtn = false;
  float panelFlyDuration = 1;
  float challengeClickEffectScale = 1, otherClickEffectScale = 1.5f;
  float showEffectDelay = 0.2f, panelShowDuration = 0;
  float panelShowScale = 1.1f, challengePanelShowScale = 1.1f, panelShowScaleDuration = 0.3f;
  clay::Ref<clay::Object> panelShowEffect;
  /// The white flash over the screen.
  clay::Ref<clay::Image> light;
  float lightDelay = 0.8f, lightFadeDuration = 0.2f, lightShowDuration = 0.1f;
  float showGameScrollDelay = 2;
  clay::Ease moveEase = clay::Ease::InOutQuad, moveChangeSizeEase = clay::Ease::OutBack;
  clay::Ref<clay::Image> modeMask;

  void InitData();
  void OnClickStartGameCallback();
  void OnClickArcadeCallback();
  void OnClickTwoPlayerCallback();
  void ShowClickModeEffect(clay::Transform& modePanel, bool isChallengeUI, std::function<void()> callback);
  void ChangeSelectModeAllBtnEnable(bool state);
  void EndPanelEffect();
  void HideGameModeUI();
  Character::CharacterControl* Chef() const { return _chef.Get(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  clay::Routine ShowAllPanelEffect();
  void Unfold(clay::Transform& panel, std::function<void()> done);
  void ChooseMode(GameMode mode, const char* label, clay::Transform* panel, bool isChallengeUI);
  void MakeChef();
  void LayOutRanks();
  std::vector<clay::Transform*> Panels() const;
  clay::Ref<Character::CharacterControl> _chef;
  RankStrip _strip;
  bool _wired = false;
};

BOOST_DESCRIBE_STRUCT(ChallengeUIController, (clay::Component),
                      (ChallengeUIPanel, effectSpacing, CharacterPoint, CharacterStage, StartScrollRect,
                       Items, ScrollPos, ChallengeButton, ArcadePanel, ArcadeButton, TwoPlayerPanel,
                       TwoPlayerButton, ReturnButton, GreyMat, LocksStar, UnLockStar, ShowEffect,
                       IdleShowEffect, clickEffectCanvas, couldClickStartBtn, panelFlyDuration,
                       challengeClickEffectScale, otherClickEffectScale, showEffectDelay, panelShowDuration,
                       panelShowScale, challengePanelShowScale, panelShowScaleDuration, panelShowEffect,
                       light, lightDelay, lightFadeDuration, lightShowDuration, showGameScrollDelay, moveEase,
                       moveChangeSizeEase, modeMask))

}  // namespace Pantrovia::LittleGame
