#pragma once
// What differs between the restaurants, as data: one profile per restaurant, written in content
// ("restaurants/western", "restaurants/japanese") and read here. Code asks the profile of the restaurant it
// serves instead of testing which restaurant that is, so a new restaurant is a new profile.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "game/foundation/analytics/event_collect_type.h"
#include "game/foundation/data/content_kinds.h"
#include "game/foundation/data/customer_name.h"
#include "game/foundation/data/restaurant_type.h"

namespace clay {
struct ModuleInfo;
}
namespace Pantrovia::Character {
class CharacterBase;
}

namespace Pantrovia {

/// A tune and how it comes in: its clip in the BGM bundle ("bgm16") and its fades in seconds.
struct ProfileMusic {
  std::string Clip;
  float FadeIn = 0;
  float FadeOut = 0;

  /// The tune's sound key, or null (reported) when the clip is not among the keys.
  const char* Key() const;
  /// Plays it as the background tune with its fades; an empty clip plays nothing.
  void Play() const;
};
BOOST_DESCRIBE_STRUCT(ProfileMusic, (), (Clip, FadeIn, FadeOut))

/// How far one kind of guest sinks into its seat.
struct ProfileSeatShift {
  CustomerName Customer = CustomerName::无;
  glm::vec3 Shift{0};
};
BOOST_DESCRIBE_STRUCT(ProfileSeatShift, (), (Customer, Shift))

struct RestaurantProfile {
  RestaurantType Type = RestaurantType::西式;
  /// The scene the restaurant's day leaves for after its settlement, and its street at night, where it
  /// rests between days.
  std::string OutsideScene, NightScene;

  // ---- the kitchen ----
  /// The cooker the kitchen's drink station holds when the record has a drink machine (a built-in one).
  std::string DrinkMachine;
  /// Where the kitchen's other cookers (pots, iron plates, baskets and ovens by grade) are found by name:
  /// a built-in folder ("厨具"), or a folder of the restaurant's package by its asset path
  /// ("Assets/Yumbria/japaneserestaurant/厨具"). The drawer's cards and its stations take them from here.
  std::string Cookers;
  /// Where the pictures of those cookers are, one by each cooker's name, which the drawer's cards and tabs
  /// show in place of its own (built in, or in the package by asset path); empty: the drawer's own.
  std::string CookerPictures;
  /// The kitchen's tune while an order is cooked, and the one once the order runs late.
  ProfileMusic KitchenMusic, KitchenUrgentMusic;
  /// The first four burn materials of the kitchen model's desks, as indices into its desk materials:
  /// the desks' order in the model differs between the kitchens.
  std::vector<int> BurnDeskOrder;
  /// The assistant offered at each star level from none to five; a level past the end takes the last,
  /// and a restaurant with none keeps the one offered before.
  std::vector<AssistantType> Assistants;

  // ---- the chef ----
  /// The cook's dress the chef wears in the restaurant's own scenes (its room and settlement, its street's
  /// star-up and rest) in place of the rank's hat and outfit: a folder of a hat and an outfit for each sex,
  /// "<folder>/<sex>/帽子" and "<folder>/<sex>/衣服" (the sex's member name), built in or in the restaurant's
  /// package by its asset path ("Assets/..."); empty: the chef wears the rank's own.
  std::string ChefDress;
  /// Dresses `chef` as the restaurant does; a restaurant without a dress of its own, or whose package is
  /// not there yet, leaves it as it is.
  void DressChef(Character::CharacterBase& chef) const;

  // ---- the dining room ----
  /// Seconds from the serving fade to the dishes on the table.
  float DishSetDownSeconds = 0;
  /// Each guest of the day's last group steps this far from the one before on the way out.
  glm::vec3 LastGroupExitStep{0};
  /// The waiter's notepad: opening it, writing the order, and the change of outfit at a new star.
  std::string WaiterStartOrderSound, WaiterWriteOrderSound, WaiterChangeSuitSound;
  /// Seconds the waiter writes before closing the notepad.
  float WaiterOrderSeconds = 0;
  /// Where a chair's cloth sits on its chair.
  glm::vec3 ChairClothAt{0};
  /// The room's ornament slots: how many its template has, its rows along the walls ({left end, right
  /// end}) and the slots linked round a corner instead ({slot, left neighbour, right neighbour}).
  int OrnamentSlotCount = 0;
  std::vector<std::vector<int>> OrnamentRows, OrnamentCorners;
  /// The girl chef's body is lowered this far inside her outfit (0: left as the template has it).
  float GirlChefBodyDrop = 0;
  /// How far the settlement's last camera move pushes in along z.
  float SettlementCameraPushZ = 0;
  /// Where the blurred mask behind the guests stands (and its scale, when not zero) while a group is
  /// sent in.
  glm::vec3 SendGuestsMaskAt{0}, SendGuestsMaskScale{0};
  /// How far a guest sinks when it sits, unless its kind sinks by a shift of its own.
  glm::vec3 SeatShift{0};
  std::vector<ProfileSeatShift> CustomerSeatShifts;

  // ---- a fire in the kitchen ----
  /// The height and depth of the put-out bar over the burning station.
  glm::vec2 FireBarYZ{0};
  /// Where the chef stands to talk after the fire, from the kitchen's front.
  glm::vec3 FireChefSpot{0};
  /// The firemen's pose (an `ObjectPosition` name), and where the first seat's chair stands while they
  /// come through; the inn shows its cut floor for them.
  std::string FireCrewPose;
  glm::vec3 FireCrewSeatAt{0};
  bool FireShowsCutFloor = false;
  /// Whether the room's `HideWhenShowBookList` is hidden while the firemen are in.
  bool FireHidesBookList = false;

  // ---- the star-up ----
  /// The ceremony's tune (a BGM clip) and the sound of each new star, one to five (effect clips).
  std::string AscendMusic;
  std::vector<std::string> AscendStarSounds;
  /// Where the cheering crowd stands in and out of view.
  glm::vec3 AscendCrowdIn{0}, AscendCrowdOut{0};
  /// Seconds from the start of the ceremony to the crowd, and to the applause camera, at each star level
  /// from none to five, as the ceremony's scene is cut; the camera then waits `AscendApplauseExtraSeconds`
  /// more.
  std::vector<float> AscendCrowdSeconds, AscendApplauseSeconds;
  float AscendApplauseExtraSeconds = 0;

  /// How far a guest of kind `customer` sinks into its seat.
  glm::vec3 SeatShiftOf(CustomerName customer) const;
  /// The assistant offered at `stars`, or `previous` when the restaurant offers none.
  AssistantType AssistantAt(int stars, AssistantType previous) const;

  // ---- decorations ----
  /// The room's materials (asset names) that take the chosen floor's picture and the chosen carpet's; and,
  /// for each of the wallpaper's pictures in turn (the paper or plaster, the wainscot, the frieze and the
  /// window's paper), the materials that take it.
  std::vector<std::string> FloorLooks, CarpetLooks;
  std::vector<std::vector<std::string>> WallLooks;

  // ---- the cleaning ----
  /// The back room's dressing the restaurant cleans among: the child of the cleaning's back room of that
  /// name, with its floor, walls and furniture.
  std::string BackRoom;

  // ---- the menu ----
  /// The pictures of the building on the menu's board, one a star level: this prefix and the level
  /// ("menu/icons/western" gives "menu/icons/western3" at three stars).
  std::string MenuBuildingIcons;

  // ---- analytics ----
  /// The restaurant's analytics page, ended when the player leaves it.
  EventCollectType AnalyticsPage = EventCollectType::西餐厅;
  /// The first of its six events of a dish cooked by the player's own hands, one for each star level
  /// from none to five.
  EventCollectType FirstOwnCookEvent = EventCollectType::西餐厅0星自己做菜_超时或剩时;

  /// The profile of `type`, read once from content. A restaurant without one (those with no scenes) gets
  /// an empty profile, reported once.
  static const RestaurantProfile& Of(RestaurantType type);
  /// Its asset path, "restaurants/western" for the Western restaurant; empty for one without a profile.
  static std::string PathOf(RestaurantType type);
  /// The key of the effect clip `clip` ("ctxs20100"), or null when `clip` is empty or, reported, not a key.
  static const char* EffectKey(const std::string& clip);
  /// The key of the BGM clip `clip` ("bgm21"), or null when `clip` is empty or, reported, not a key.
  static const char* MusicKey(const std::string& clip);
  /// Forgets the profiles read, so the next call reads content again (tests change content).
  static void Forget();
};
BOOST_DESCRIBE_STRUCT(RestaurantProfile, (),
                      (Type, OutsideScene, NightScene, DrinkMachine, Cookers, CookerPictures, KitchenMusic,
                       KitchenUrgentMusic, BurnDeskOrder, Assistants, ChefDress, DishSetDownSeconds,
                       LastGroupExitStep, WaiterStartOrderSound, WaiterWriteOrderSound, WaiterChangeSuitSound,
                       WaiterOrderSeconds, ChairClothAt, OrnamentSlotCount, OrnamentRows, OrnamentCorners,
                       GirlChefBodyDrop, SettlementCameraPushZ, SendGuestsMaskAt, SendGuestsMaskScale,
                       SeatShift, CustomerSeatShifts, FireBarYZ, FireChefSpot, FireCrewPose, FireCrewSeatAt,
                       FireShowsCutFloor, FireHidesBookList, AscendMusic, AscendStarSounds, AscendCrowdIn,
                       AscendCrowdOut, AscendCrowdSeconds, AscendApplauseSeconds, AscendApplauseExtraSeconds,
                       FloorLooks, CarpetLooks, WallLooks, BackRoom, MenuBuildingIcons, AnalyticsPage,
                       FirstOwnCookEvent))

/// Makes the profile a data asset type of `m`.
void RegisterRestaurantProfileType(clay::ModuleInfo& m);

}  // namespace Pantrovia
