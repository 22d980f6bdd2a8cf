#pragma once
// The opponent search of the loading screen between two mini-games: dots that keep hopping and a bar
// that spins for a few seconds, then the opponent's head appears from behind the question mark. Two
// players on one screen need no search: the second head shows at once.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/raw_image.h"

namespace Pantrovia::LittleGame {

class LittleGameMatchControl : public clay::Component {
 public:
  clay::Ref<clay::Transform> MatchingBar;
  std::vector<clay::Ref<clay::Transform>> DotList;
  clay::Ref<clay::Transform> RotateBar, RotateItem;
  clay::Ref<clay::RawImage> PlayerHeadImg, OpponentHeadImg;
  clay::Ref<clay::Transform> QuestionMark;
  float MatchDuration = 3;
  clay::Ref<clay::Object> MatchEffect;
  clay::Ref<clay::Transform> leftPanel, rightPanel, fullPanel;
  clay::Ref<clay::Object> playerHead, opponentHead;

  void Init(std::function<void()> matchCallback);
  void StartMatch();
  void StartTwoPlayerMatch();
  clay::Routine Match();
  clay::Routine TwoPlayerMatch();
  clay::Routine ShowDots();

 private:
  void RevealOpponent();
  std::function<void()> _matchCallback;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameMatchControl, (clay::Component),
                       (MatchingBar, DotList, RotateBar, RotateItem, PlayerHeadImg, OpponentHeadImg,
                        QuestionMark, MatchDuration, MatchEffect, leftPanel, rightPanel, fullPanel,
                        playerHead, opponentHead),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
