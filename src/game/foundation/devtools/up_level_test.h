#pragma once
// The developers' level panel: a row of buttons that changes the saved progress directly, so a tester
// reaches any star level of either restaurant, skips the tutorials, unlocks every dish, gives materials
// and coins, opens the mini-game chooser in test mode, speeds the game up and opens the older food menu
// screen. Every change goes through the
// progress accessors and is saved at once. It exists only in debug builds: elsewhere it takes its object
// out of the scene on its first frame.
#include <boost/describe.hpp>

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia {

class UpLevelTest : public clay::Component {
 public:
  /// Materials and coins move by these steps; the game speed stays between these bounds.
  static constexpr int kMaterialStep = 5, kCoinStep = 100;
  static constexpr float kMinSpeed = 1, kMaxSpeed = 5;

  clay::Ref<CommonUIButtonBase> ControlButton;
  clay::Ref<clay::Text> ControlText;
  bool isOpen = false;
  clay::Ref<clay::Object> Container;
  clay::Ref<CommonUIButtonBase> WesButtonUp, WesButtonDown, WesAllUnlock;
  clay::Ref<clay::Text> WesText;
  clay::Ref<CommonUIButtonBase> JapButtonUp, JapButtonDown, JapAllUnlock;
  clay::Ref<clay::Text> JapText;
  clay::Ref<CommonUIButtonBase> LittlegameTest;
  std::shared_ptr<Data::Restaurant::RestaurantData> wesData, japData;
  clay::Ref<clay::Text> MatCount;
  clay::Ref<CommonUIButtonBase> AddMat, DesMat;
  clay::Ref<CommonUIButtonBase> TestDownload;
  clay::Ref<clay::Text> CoinCount;
  clay::Ref<CommonUIButtonBase> AddCoin, DesCoin;
  clay::Ref<clay::Text> TimeScale;
  clay::Ref<CommonUIButtonBase> AddTimeScale, DesTimeScale;
  /// Opens the older food menu screen, the template `OlderMenu`, over the running restaurant.
  clay::Ref<CommonUIButtonBase> OlderMenuButton;
  std::string OlderMenu;

  void Start() override;

  void OnClickControl();
  void OnClickWesUp();
  void OnClickWesDown();
  void OnClickWesAllUnlcok();
  void OnClickJapUp();
  void OnClickJapDown();
  void OnClickJapAllUnlcok();
  void OnClickLittlegameTest();
  void OnClickAddMat();
  void OnClickDescountMat();
  void OnClickTestLittlegameDownLoad();
  void OnClickAddCoin();
  void OnClickDesCoin();
  void OnClickAddTimescale();
  void OnClickDesTimescale();
  void OnClickOlderMenu();
  /// Marks the restaurant and material tutorials as done and the game as entered before.
  void EndGuid();

  /// The speed the game runs at: while the restaurant's pause holds it still, the speed it resumes at.
  static float GameSpeed();
  static void SetGameSpeed(float speed);

 private:
  static void SetText(clay::Text* text, std::string value);
  static void UnlockAllDishes(RestaurantType type);
  void ShowSpeed();

 public:
  BOOST_DESCRIBE_CLASS(UpLevelTest, (clay::Component),
                       (ControlButton, ControlText, isOpen, Container, WesButtonUp, WesButtonDown,
                        WesAllUnlock, WesText, JapButtonUp, JapButtonDown, JapAllUnlock, JapText,
                        LittlegameTest, MatCount, AddMat, DesMat, TestDownload, CoinCount, AddCoin, DesCoin,
                        TimeScale, AddTimeScale, DesTimeScale, OlderMenuButton, OlderMenu),
                       (), ())
};

}  // namespace Pantrovia
