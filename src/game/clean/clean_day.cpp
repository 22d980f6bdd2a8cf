#include "game/clean/clean_day.h"

#include "game/foundation/data/guid_data.h"
#include "game/foundation/gesture/drag_tool_base.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/restaurant_record.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia::Clean {

using Data::StorageData::PlayerStorageData;

RestaurantType CleanDay::Restaurant() { return RestaurantType::西式; }

int CleanDay::Level() { return int(Progression::RestaurantRecord(Restaurant())->RestaurantLevel); }

Configs::Character::CharacterSex CleanDay::ChefSex() {
  auto chef = PlayerStorageData::PlayerCharacterData();
  return chef ? chef->Sex : Configs::Character::CharacterSex::男;
}

bool CleanDay::IsTutorialDay() {
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  return guide && guide->GuidStep == RestaurantGuidStep::第一天引导;
}

clay::Camera* CleanDay::MainCamera() { return DragToolBase::Cameras().main; }

clay::Camera* CleanDay::PropCamera() { return DragToolBase::Cameras().prop; }

bool CleanDay::HasPose(const std::string&) { return false; }

void CleanDay::SetCameraInfo(const std::string&) {}

float CleanDay::PoseFieldOfView(const std::string&, float fallback) { return fallback; }

void CleanDay::OpenPropCamera(bool) {}

void CleanDay::ShutPropCamera() {}

void CleanDay::HideEconomy(bool isSnap) {
  if (auto* economy = clay::Object::FindObjectOfType<EconomyManager>()) economy->HideEconomy(isSnap);
}

void CleanDay::ChangeWindowMat() {}

void CleanDay::ReturnWindowMat() {}

void CleanDay::SaveData() { Progression::SaveRestaurantRecord(Restaurant()); }

void CleanDay::SetLastGuideCleanCount(int count) {
  Progression::RestaurantRecord(Restaurant())->LastGuideCleanCount = count;
  SaveData();
}

void CleanDay::DoneClean(int, bool, bool) {}

void CleanDay::SetGuideMask(glm::vec2, float, float) {}

void CleanDay::HideGuideMask() {}

void CleanDay::OpenDoor() {}

void CleanDay::ShowOrderSceneObjects() {}

void CleanDay::HideOrderSceneObjects() {}

}  // namespace Pantrovia::Clean
