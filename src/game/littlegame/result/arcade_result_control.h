#pragma once
// The arcade result: the points against the game's stored best on two swinging panels. More points than
// the best (strictly) are a new record, stored at once and celebrated; otherwise the chef is
// disappointed. Then the next-game and play-again buttons.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/little_game_types.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::LittleGame {

class ArcadeResultControl : public clay::Component {
 public:
  clay::Ref<clay::Text> YellowHighestPointText, PurpleHighestPointText, YellowOtherPointText,
      PurpleOtherPointText;
  clay::Ref<Pantrovia::CommonUIButtonBase> NextBtn, AgainBtn;
  clay::Ref<clay::Transform> PlayerPoint;
  clay::Ref<clay::Image> higherPanel, lowerPanel;
  /// The panels' pictures of what their number is: the best's crown over this run's star. Under a new best
  /// the lower panel holds the former best, so it wears the crown too, dimmed.
  clay::Ref<clay::Image> higherIcon, lowerIcon;
  std::vector<std::shared_ptr<const clay::Sprite>> panelSprites;
  clay::Ref<clay::Object> stageLightEffect, stateEffect, newRecordEffect, newRecordLightEffect;
  clay::Ref<clay::Object> failStateEffect, failEffect;
  /// The lettering of a new record: each takes the current language's picture of the panel's
  /// InternationalSprites, at its native size, and shows only under a new record.
  std::vector<clay::Ref<clay::Image>> newRecordImages;
  bool creatNewScore = false;

  void Init(Pantrovia::LittleGameType gameType, int currentPoint, Character::CharacterControl* Player,
            std::function<void()> nextCallback, std::function<void()> againCallback);
  /// A new record needs more points than the best.
  static bool IsNewRecord(int currentPoint, int best) { return currentPoint > best; }

 private:
  clay::Routine ShowReult();
  void OnClick(const std::function<void()>& action);
  std::function<void()> _nextCallback, _againCallback;
  clay::Ref<Character::CharacterControl> _player;

 public:
  BOOST_DESCRIBE_CLASS(ArcadeResultControl, (clay::Component),
                       (YellowHighestPointText, PurpleHighestPointText, YellowOtherPointText,
                        PurpleOtherPointText, NextBtn, AgainBtn, PlayerPoint, higherPanel, lowerPanel,
                        higherIcon, lowerIcon, panelSprites, stageLightEffect, stateEffect, newRecordEffect,
                        newRecordLightEffect, failStateEffect, failEffect, newRecordImages, creatNewScore),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
