#pragma once
// The overlay's floating texts ("-3" over a bomb): a few text elements reused in turn, each rising and
// fading away. A text still moving is taken over when the set wraps round.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Pantrovia::LittleGame {

class LittleGameUIText : public clay::Component {
 public:
  /// How far a text rises while it fades, in canvas units.
  static constexpr float kRise = 30;

  std::vector<clay::Ref<clay::Text>> texts;

  void ShowUIText(glm::vec3 pos, const std::string& value, float duration, float scale);
  int NextIndex() const { return _currentIndex; }

 private:
  int _currentIndex = 0;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameUIText, (clay::Component), (texts), (), ())
};

}  // namespace Pantrovia::LittleGame
