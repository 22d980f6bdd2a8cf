#pragma once
// The developer's game chooser (debug builds only): a rank slider and a button a game (and one for the
// chef challenge) that save the chosen game and rank into the mini-game record and load its scene
// straight away, with a random player chef and opponent photographed for the match look. And the home
// hook that tells the phone's home layer when a scene opens and the game has taken over.
#include <boost/describe.hpp>

#include <memory>

#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/data/little_game_level.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia::LittleGame {

/// Saves `type` as the chosen game in the mini-game record and loads its scene (the chef challenge's
/// "(厨师挑战)厨师挑战2级"); false, with nothing saved or loaded, when this build lacks the scene.
bool StartChosenGame(LittleGameType type);

class LittleGameChoose : public clay::Component {
 public:
  /// Where the photographed chefs stand, far from the screen.
  static constexpr glm::vec3 kOpponentAt{200, 200, 200}, kPlayerAt{600, 600, 600};

  clay::Ref<clay::Object> Buttons;
  /// 1 to 10: the ranks "一阶" to "十阶".
  clay::Ref<clay::Slider> Slider;
  clay::Ref<clay::Text> SliderText;
  std::shared_ptr<Data::LittleGame::LittleGameData> LittleGameData;

  /// Game `type`'s button (the chef challenge is 10).
  void Choice(LittleGameType type);
  void ChoiceChalange() { Choice(LittleGameType::厨师挑战); }
  void OnChangeLevel(float value);
  void OnChangeValue(LittleGame::LittleGameLevel level);

  void Awake() override;
  void Start() override;

 private:
  clay::ListenerId _slider = 0;
};

BOOST_DESCRIBE_STRUCT(LittleGameChoose, (clay::Component), (Buttons, Slider, SliderText))

/// One button of the chooser: the game it loads.
class LittleGameChooseButton : public clay::Component {
 public:
  LittleGameType Game = LittleGameType::爆米花;
  void Start() override;
};

BOOST_DESCRIBE_STRUCT(LittleGameChooseButton, (clay::Component), (Game))

/// The select screen's way to the chef challenge: a tap on its button starts it.
class ChefChallengeEntry : public clay::Component {
 public:
  void Start() override;
};

BOOST_DESCRIBE_STRUCT(ChefChallengeEntry, (clay::Component), ())

class CookWelcomeManager : public clay::Component {
 public:
  void Awake() override;
  void Start() override;
};

BOOST_DESCRIBE_STRUCT(CookWelcomeManager, (clay::Component), ())

}  // namespace Pantrovia::LittleGame
