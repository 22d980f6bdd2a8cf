#pragma once
// The night of a restaurant's rest between two days: its building of the current level on the dark
// street, the chef asleep in front of it and a board counting the rest down. Every tap takes a second
// off; on a long rest a rider cycles past and drops a flyer inviting the child to a mini-game, while the
// rest keeps counting. At zero the rest ends and the morning outside opens the next day.
#include <boost/describe.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton/singleton.h"
#include "framework/core/time/date_time.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/progression/rest/ascend_star_board.h"

namespace Pantrovia::Ascend {

class AscendStarSenderControl;
class AscendStarLittlegamePanelControl;

class AscendStarRestManager : public Singleton<AscendStarRestManager> {
 public:
  /// Seconds left at or above which the flyer rider comes.
  static constexpr int kSenderLeast = 90;
  /// Seconds after the night opens before the rider sets off.
  static constexpr float kSenderDelay = 3;
  /// Seconds left below which a rest is as good as over: the world map and the street's night go
  /// straight on to the morning.
  static constexpr int kRestSlack = 10;

  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  Pantrovia::RestaurantLevel RestaurantLevel = Pantrovia::RestaurantLevel::零星;
  clay::Ref<AscendStarBoardControl> BoardControl;
  clay::Ref<AscendStarSenderControl> SenderControl;
  clay::Ref<AscendStarLittlegamePanelControl> PanelControl;
  clay::Ref<clay::Transform> SenderInitPoint;
  clay::Ref<clay::Transform> SendFlyerPoint, MoveEndPoint, FlyerFallPoint;
  /// The building of levels 0 to 5 (index = level).
  std::vector<clay::Ref<clay::Object>> Buildings;
  clay::Ref<clay::Transform> ManCharacterPoint, GirlCharacterPoint;
  clay::Ref<clay::Object> BlackMask;
  clay::Ref<Character::CharacterControl> CharacterControl;

  // ---- the rest's clock, in seconds since the epoch of the save's time stamps ----

  /// Seconds left of a rest of `target` seconds begun at `start`, at `now`. A clock set back before the
  /// start counts as no time gone, so the rest is never longer than its target nor over at once.
  static int RestLeft(int target, int64_t start, int64_t now);
  /// Marks `record` resting from `now` for the time its restaurant's level asks.
  static void BeginRest(Data::Restaurant::RestaurantData& record, Pantrovia::RestaurantType type,
                        int64_t now);
  /// Whether `record` rests with more than the slack left at `now`: its night scene is then shown.
  static bool ShowsRestNight(const Data::Restaurant::RestaurantData& record, int64_t now);
  /// Whether the flyer rider comes on a rest with `secondsLeft` to go: a long one, with the mini-games
  /// unlocked and their package downloaded.
  static bool SenderComes(int secondsLeft);
  /// The night scene of `type`'s rest.
  static const std::string& NightScene(Pantrovia::RestaurantType type);

  void Start() override;
  void OnApplicationFocus(bool focused) override;

  void InitRestTime();
  void CountTimeCallback(int currentTime);
  void SaveData();
  void CompleteRest();
  void OutRestSceneCallback();
  void OnClickFlyerCallback();

  int CurrentTime() const { return _currentTime; }
  int TargetTime() const { return _currentTargetTime; }
  bool IsResting() const { return _isResting; }

 private:
  void CreateChef();
  void StartSender();
  static int64_t Now();

  std::shared_ptr<Data::Restaurant::RestaurantData> _currentRestraurantData;
  bool _isEnterLittlegame = false;
  int _dayCount = 0;
  int _currentTargetTime = 0;
  int _currentTime = 0;
  bool _isResting = false;
  bool _isForceOut = false;
  int64_t _outTime = 0;

 public:
  BOOST_DESCRIBE_CLASS(AscendStarRestManager, (Singleton<AscendStarRestManager>),
                       (RestaurantType, BoardControl, PanelControl, SenderInitPoint, SendFlyerPoint,
                        MoveEndPoint, FlyerFallPoint, Buildings, ManCharacterPoint, GirlCharacterPoint,
                        BlackMask),
                       (), (_currentTargetTime, _currentTime, _isResting))
};

}  // namespace Pantrovia::Ascend
