#pragma once
// The challenge result: both score bars slide in, the verdict comes with the chefs' poses, voices and a
// stamp, then the chef's rank and stars change (saved at once, so leaving early keeps them), the rank
// strip shows the change, a changed rank changes the chef's outfit under a spotlight, a won challenge
// draws one capsule from the capsule machine, and the next-game and play-again buttons grow in.
#include <boost/describe.hpp>

#include <functional>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/littlegame/result/little_game_result_level_control.h"

namespace Pantrovia::LittleGame {

/// What a challenge result does to the chef's rank and stars.
struct RankChange {
  enum class Path {
    UpStar,
    UpTopStar,
    UpLevel,
    DownStar,
    DownTopStar,
    DownLevel,
    DownTopLevel,
    DownButtomStar
  };
  Path path;
  int rank;
  int stars;
  bool rankUp() const { return path == Path::UpLevel; }
  bool rankDown() const { return path == Path::DownLevel || path == Path::DownTopLevel; }
};

class LittleGameResultControl : public clay::Component {
 public:
  static constexpr int kStarsPerRank = 5, kTopRank = 9;

  clay::Ref<clay::Transform> OurSideBar, OpponentSideBar, PlayerPoint, OpponentPoint, ScoreBar;
  clay::Ref<clay::Text> OurSideScoreText, OpponentSideScoreText;
  /// The badge over the player's side: the icon of the game just played.
  clay::Ref<clay::Image> GameBadge;
  clay::Ref<clay::Object> WinMark, LoseMark;
  clay::Ref<Pantrovia::CommonUIButtonBase> RetryBtn, AgainBtn;
  clay::Ref<clay::Object> backBtn, CharacterEffect, WinEffect, LostEffect;
  clay::Ref<clay::Object> UpClothEffectMan, UpClothEffectGirl, DownClothEffect, UpStarEffect, DownStarEffect;
  clay::Ref<clay::Transform> MaskSow;
  clay::Ref<LittleGameResultLevelControl> LevelControl;

  void Init(int ourSideScore, int oppositeSideScore, Character::CharacterControl* Player,
            Character::CharacterControl* Opponent, std::function<void()> retryCallback,
            std::function<void()> againCallback);
  void StartShowResult();
  void ShowEndCallback();
  void UpStarCallback(clay::Transform& trans);
  void DownStarCallback(clay::Transform& trans);

  /// The change a result makes: the first row of the rank table that matches.
  static RankChange Judge(bool won, int rank, int stars, bool quickLevelUp);
  bool IsWin() const { return _isWin; }

 private:
  clay::Routine ShowResult();
  clay::Routine ShowRetryButton();
  void OnJudgeIsLevelChange();
  void OnClick(const std::function<void()>& action);
  void StartButtons();
  /// A won challenge's one capsule, in this scene; false when the lottery cannot run.
  bool StartCapsuleDraw();
  void ChangeOutfit(bool up);

  int _ourSideScore = 0, _opponentSideScore = 0;
  std::function<void()> _retryCallback, _againCallback;
  clay::Ref<Character::CharacterControl> _player, _opponent, _tempDataCharacter;
  bool _isWin = false, _isUpLevel = false, _isDownLevel = false;
  bool _drawn = false;
  int _newRank = 0;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameResultControl, (clay::Component),
                       (OurSideBar, OpponentSideBar, PlayerPoint, OpponentPoint, ScoreBar, OurSideScoreText,
                        OpponentSideScoreText, WinMark, LoseMark, RetryBtn, AgainBtn, backBtn,
                        CharacterEffect, WinEffect, LostEffect, UpClothEffectMan, UpClothEffectGirl,
                        DownClothEffect, UpStarEffect, DownStarEffect, MaskSow, LevelControl, GameBadge),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
