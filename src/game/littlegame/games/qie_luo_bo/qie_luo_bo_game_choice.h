#pragma once
// The chooser of the scene knife row and swipe cut share: on its first frame it wakes the root of the game
// the saved record started (knife row's for knife row, swipe cut's otherwise). A scene without the started
// game's root sends the child back to the map, as a game whose scene is missing does.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Pantrovia::LittleGame::QieLuoBo {

class QieLuoBoGameChoice : public clay::Component {
 public:
  clay::Ref<clay::Object> QieLuoBo, QieShuCai;

  void Awake() override;

 public:
  BOOST_DESCRIBE_CLASS(QieLuoBoGameChoice, (clay::Component), (QieLuoBo, QieShuCai), (), ())
};

}  // namespace Pantrovia::LittleGame::QieLuoBo
