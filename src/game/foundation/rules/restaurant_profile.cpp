/*
 * Serves each restaurant's profile out of a map filled on first request and turns the clip names
 * in it into sound keys. Of asks PathOf for the asset path, loads the profile and keeps it, or
 * keeps an empty one when there is nothing to load, so later calls take the same object.
 * ProfileMusic goes through MusicKey before it reaches the audio player, and a missing key ends in
 * silence. Forget empties the shared map, so references obtained from Of must not be held across
 * it.
 */
#include "game/foundation/rules/restaurant_profile.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/character/character_base.h"
#include "game/foundation/loading/resources_loader.h"

namespace Pantrovia {
namespace {

std::map<RestaurantType, std::shared_ptr<const RestaurantProfile>>& Read() {
  static std::map<RestaurantType, std::shared_ptr<const RestaurantProfile>> read;
  return read;
}

}  // namespace

const char* ProfileMusic::Key() const { return RestaurantProfile::MusicKey(Clip); }

// An empty clip means no sound and is not logged; a name missing from the Effect list is. Both
// give null, so callers must test the result.
const char* RestaurantProfile::EffectKey(const std::string& clip) {
  if (clip.empty()) return nullptr;
  const char* key = AudioKeys::Find("Effect", clip);
  if (!key)
    clay::LogError(
        "餐厅音效不存在: the profile's sound '{}' is not a sound key; name a clip of the Effect list "
        "in content/sound/keys.lua",
        clip);
  return key;
}

void RestaurantProfile::DressChef(Character::CharacterBase& chef) const {
  // A dress that comes with the restaurant's package is there once the package is (the restaurant's
  // scenes come after it); until then the chef keeps the rank's.
  if (ChefDress.empty()) return;
  // Both pieces are looked up by the chef's sex, so Sex must be set before this call.
  chef.WearDress(ResourcesLoader::LoadChefDress(ChefDress, chef.Sex, "帽子"),
                 ResourcesLoader::LoadChefDress(ChefDress, chef.Sex, "衣服"));
}

void ProfileMusic::Play() const {
  // Without a key no call is made, so the tune already playing goes on.
  if (const char* key = Key()) AudioPlayManager::PlayBackGround(key, FadeIn, FadeOut);
}

const char* RestaurantProfile::MusicKey(const std::string& clip) {
  if (clip.empty()) return nullptr;
  const char* key = AudioKeys::Find("BGM", clip);
  if (!key)
    clay::LogError(
        "餐厅音乐不存在: the profile's tune '{}' is not a sound key; name a clip of the BGM list in "
        "content/sound/keys.lua",
        clip);
  return key;
}

// The empty path tells Of not to try a load. A new restaurant needs its case here before its
// profile can be found.
std::string RestaurantProfile::PathOf(RestaurantType type) {
  switch (type) {
    case RestaurantType::西式:
      return "restaurants/western";
    case RestaurantType::日式:
      return "restaurants/japanese";
    default:
      return "";
  }
}

const RestaurantProfile& RestaurantProfile::Of(RestaurantType type) {
  auto& read = Read();
  auto it = read.find(type);
  // The map holds shared pointers and does not move its nodes, so references given out earlier
  // stay good when other profiles are added.
  if (it != read.end()) return *it->second;
  std::string path = PathOf(type);
  std::shared_ptr<const RestaurantProfile> profile;
  if (!path.empty()) profile = clay::Resources::Load<RestaurantProfile>(path);
  if (!profile) {
    clay::LogError(
        "餐厅档案不存在: restaurant {} has no profile{}; it is served with an empty one. Write "
        "content/restaurants/<restaurant>.asset.lua and rebake",
        int(type), path.empty() ? "" : " at '" + path + "'");
    auto empty = std::make_shared<RestaurantProfile>();
    // Type defaults to 西式, so without this line the empty profile of another restaurant would pass
    // for the Western one.
    empty->Type = type;
    profile = empty;
  }
  return *read.emplace(type, std::move(profile)).first->second;
}

glm::vec3 RestaurantProfile::SeatShiftOf(CustomerName customer) const {
  // A shift listed for the guest replaces the general SeatShift and is not added to it; the first
  // entry wins if a guest is listed twice.
  for (const ProfileSeatShift& s : CustomerSeatShifts)
    if (s.Customer == customer) return s.Shift;
  return SeatShift;
}

AssistantType RestaurantProfile::AssistantAt(int stars, AssistantType previous) const {
  // This test has to come first: with an empty list the clamp's upper bound would be -1, below its
  // lower one. With four assistants, 5 stars take index 3 and -1 takes index 0.
  if (Assistants.empty()) return previous;
  return Assistants[size_t(std::clamp(stars, 0, int(Assistants.size()) - 1))];
}

void RestaurantProfile::Forget() { Read().clear(); }

void RegisterRestaurantProfileType(clay::ModuleInfo& m) {
  // The two small structs are registered as well because the profile has fields of these types.
  clay::Register<ProfileMusic>(m, "Pantrovia.ProfileMusic");
  clay::Register<ProfileSeatShift>(m, "Pantrovia.ProfileSeatShift");
  clay::Register<RestaurantProfile>(m, "Pantrovia.RestaurantProfile");
  clay::RegisterDataAssetType<RestaurantProfile>();
}

}  // namespace Pantrovia
