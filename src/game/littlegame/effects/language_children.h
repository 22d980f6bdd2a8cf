#pragma once
// Words drawn once a language: of its children, only the one named by the current language code shows
// (the English one for a language without its own), so a title or a banner reads in the player's words.
#include <boost/describe.hpp>

#include <string>

#include "engine/scene/component.h"

namespace Pantrovia::LittleGame {

class LanguageChildren : public clay::Component {
 public:
  void Awake() override { Show(); }
  void OnEnable() override { Show(); }
  /// Shows the child of `language` (English when it has none); answers the one shown.
  std::string Show();

 public:
  BOOST_DESCRIBE_CLASS(LanguageChildren, (clay::Component), (), (), ())
};

}  // namespace Pantrovia::LittleGame
