#pragma once
// The welcome scene: the title (the logo pops, a burst of small things flies out of it, the start button
// bounces in and wiggles for attention), the privacy page, the parent centre behind the parental gate,
// and the start button leading a new player into the chef selection of this scene. In the chef-change
// mode, entered from the map's chef button, the editor opens at once on the current chef.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/analytics/event_collect_type.h"
#include "game/foundation/ui/object_button.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia {

namespace Customization {
class CustomizationCharacterUISelectCharacter;
}

class WelcomeSceneManager : public Singleton<WelcomeSceneManager> {
 public:
  /// The camera's height over the chefs.
  static constexpr float kSelectHeight = 0.09f;

  clay::Ref<clay::Button> AgreenMentButton;
  clay::Ref<clay::Button> CountUIButton;
  clay::Ref<clay::Transform> MainCamera;
  clay::Ref<clay::Transform> LogalTrans;
  clay::Ref<ObjectButton> StarButton;
  clay::Ref<clay::Button> HomeUIButton;
  clay::Ref<clay::Button> ReturnUIButton;
  clay::Ref<clay::Transform> ItemAll;
  std::vector<clay::Ref<clay::Object>> SelectCharacterObj;
  clay::Ref<Customization::CustomizationCharacterUISelectCharacter> SelectCharacter;
  /// Swallows touches while input must be ignored; up when the scene loads.
  clay::Ref<clay::Object> ClickPanel;
  EventCollectType CurrentSceneType = EventCollectType::play页面;

  /// The parental gate's show operation: a success and a failure action.
  std::function<void(std::function<void()>, std::function<void()>)> Verification;

  void Awake() override;
  /// Each enabling starts the scene's mode; the first waits for the first frame, when everything under
  /// the manager has woken.
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void StartNormalWelcomeScene();
  void StartCharacterChoose();
  void StartButtonOnClick();
  void HomeOnClick();
  void BackOnClickToMapChoice();
  void CountOnClick();
  void ClickPrivateAgreenMentManual();
  void StartGame();
  void SetItemShow(clay::Transform& item, int index);
  void ShowSelectCharacter();

  /// The owned-for-good cookers that complete piece collections grant; returns how many were complete.
  static int GrantCollectedCookers();

 private:
  void Bind(const clay::Ref<clay::Button>& button, clay::ListenerId& id,
            void (WelcomeSceneManager::*action)());
  void Unbind(const clay::Ref<clay::Button>& button, clay::ListenerId& id);
  void StartMode();

  clay::Ref<ShakeHint> _startShakeHint;
  std::vector<clay::Ref<clay::Transform>> _itemTrans;
  clay::ListenerId _home = 0, _count = 0, _agreement = 0, _return = 0;

 public:
  BOOST_DESCRIBE_CLASS(WelcomeSceneManager, (clay::Component),
                       (AgreenMentButton, CountUIButton, MainCamera, LogalTrans, StarButton, HomeUIButton,
                        ReturnUIButton, ItemAll, SelectCharacterObj, SelectCharacter, ClickPanel,
                        CurrentSceneType),
                       (), ())
};

}  // namespace Pantrovia
