/*
 * Answers the cleaning's questions and passes on its requests by looking up the restaurant day,
 * the camera rig and other scene managers at the moment of the call. Where one is not found,
 * questions fall back to the save, a default or the drag tools' cameras, and most requests do
 * nothing. Callers therefore need no null checks of their own, save for the camera pointers.
 */
#include "game/clean/clean_day.h"

#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/gesture/drag_tool_base.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/restaurant_record.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/ui/guide_manager.h"

namespace Pantrovia::Clean {

using Data::StorageData::PlayerStorageData;

namespace {

// Found without the singletons' complaint: a cleaning opened on its own has no restaurant day. The sun
// asks for the camera every frame, so the one found is kept while it stays active (a room has one rig and
// one day); only then is the scene searched again.
template <typename T>
T* Kept() {
  // One reference for each T, shared by all callers; while no T exists, each call searches the
  // scene again.
  static clay::Ref<T> kept;
  if (T* t = kept.Get(); t && !t->DestroyPending() && t->GetObject().ActiveInHierarchy()) return t;
  kept = clay::Object::FindObjectOfType<T>();
  return kept.Get();
}
RestaurantManager* Day() { return Kept<RestaurantManager>(); }
RestaurantCameraControl* Rig() { return Kept<RestaurantCameraControl>(); }

}  // namespace

RestaurantType CleanDay::Restaurant() {
  auto* day = Day();
  return day ? day->RestaurantType : RestaurantType::西式;
}

int CleanDay::Level() {
  auto* day = Day();
  // With no day, Restaurant() gives 西式, so the level comes from that restaurant's record.
  return day ? int(day->RestaurantLevel) : int(Progression::RestaurantRecord(Restaurant())->RestaurantLevel);
}

Configs::Character::CharacterSex CleanDay::ChefSex() {
  auto chef = PlayerStorageData::PlayerCharacterData();
  return chef ? chef->Sex : Configs::Character::CharacterSex::男;
}

bool CleanDay::IsTutorialDay() {
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  return guide && guide->GuidStep == RestaurantGuidStep::第一天引导;
}

clay::Camera* CleanDay::MainCamera() {
  // A rig whose camera is not set falls through to the drag tools' main camera, just as no rig
  // does.
  if (auto* rig = Rig(); rig && rig->MainCamera) return rig->MainCamera.Get();
  return DragToolBase::Cameras().main;
}

clay::Camera* CleanDay::PropCamera() { return DragToolBase::Cameras().prop; }

bool CleanDay::HasPose(const std::string& pose) {
  auto* rig = Rig();
  return rig && rig->GetTransformInformation(pose);
}

void CleanDay::SetCameraInfo(const std::string& pose) {
  // An unknown pose leaves the camera as it stands; CleanManager relies on this and then places
  // the camera from the task's own point.
  if (HasPose(pose)) Rig()->SetCameraInfo(pose);
}

float CleanDay::PoseFieldOfView(const std::string& pose, float fallback) {
  auto* rig = Rig();
  // Both no rig and no such pose end in a null info, and so in the caller's fallback.
  const TransformInformation* info = rig ? rig->GetTransformInformation(pose) : nullptr;
  return info ? info->_fieldofView : fallback;
}

void CleanDay::OpenPropCamera(bool isShowMask) {
  if (auto* rig = Rig()) rig->OpenPropCamera(isShowMask);
}

void CleanDay::ShutPropCamera() {
  if (auto* rig = Rig()) rig->ShutPropCamera();
}

void CleanDay::HideEconomy(bool isSnap) {
  // Searched for afresh on each call, unlike the day and the rig, which are kept.
  if (auto* economy = clay::Object::FindObjectOfType<EconomyManager>()) economy->HideEconomy(isSnap);
}

void CleanDay::ChangeWindowMat() {
  if (auto* day = Day()) day->ChangeWindowMat();
}

void CleanDay::ReturnWindowMat() {
  if (auto* day = Day()) day->ReturnWindowMat();
}

void CleanDay::SaveData() {
  if (auto* day = Day()) {
    // The day does its own saving, so the record is written directly only when there is no day.
    day->SaveData(false);
    return;
  }
  Progression::SaveRestaurantRecord(Restaurant());
}

void CleanDay::SetLastGuideCleanCount(int count) {
  auto* day = Day();
  // The count goes into the running day's data where it has some, otherwise into the restaurant's
  // record, and must be set before SaveData runs.
  auto record =
      day && day->RestaurantData ? day->RestaurantData : Progression::RestaurantRecord(Restaurant());
  record->LastGuideCleanCount = count;
  SaveData();
}

void CleanDay::DoneClean(int finishCount, bool isClean, bool isForceEnd) {
  if (auto* day = Day()) day->DoneClean(finishCount, isClean, isForceEnd);
}

void CleanDay::SetGuideMask(glm::vec2 screenPos, float width, float height) {
  GuideManager::SetMask(screenPos, width, height, GuideMaskScaleType::中间, true, GuideMaskType::虚边);
  GuideManager::SetMaskClickable(false);
}

void CleanDay::HideGuideMask() { GuideManager::HideMask(); }

void CleanDay::OpenDoor() {
  if (auto* dressing = clay::Object::FindObjectOfType<DecorateSceneManager>()) dressing->OpenDoor();
}

void CleanDay::ShowOrderSceneObjects() {
  if (auto* dressing = clay::Object::FindObjectOfType<DecorateSceneManager>())
    dressing->OnOrderSceneShowObj();
}

void CleanDay::HideOrderSceneObjects() {
  if (auto* dressing = clay::Object::FindObjectOfType<DecorateSceneManager>())
    dressing->OnOrderSceneHideObj();
}

}  // namespace Pantrovia::Clean
