#pragma once
// What the cleaning asks of the restaurant day around it: the restaurant and its star level, the chef's
// sex, the tutorial step, the camera poses and the prop camera, the coin bar, the tutorial spotlight, the
// Western window's material, and the hand-over at the end. With no restaurant day running (a cleaning
// opened on its own) the record is the save's, the scene's main camera frames it and nothing is handed on.
#include <functional>
#include <string>

#include "engine/graphics/camera.h"
#include "game/foundation/character/character_sex.h"
#include "game/foundation/data/restaurant_type.h"

namespace clay {
class Transform;
}

namespace Pantrovia::Clean {

struct CleanDay {
  static RestaurantType Restaurant();
  static int Level();
  static Configs::Character::CharacterSex ChefSex();
  /// The first-day tutorial is running.
  static bool IsTutorialDay();
  /// The restaurant camera: the pose store's camera, else the scene's main camera.
  static clay::Camera* MainCamera();
  static clay::Camera* PropCamera();
  /// Whether the restaurant camera's pose store holds that pose.
  static bool HasPose(const std::string& pose);
  static void SetCameraInfo(const std::string& pose);
  static float PoseFieldOfView(const std::string& pose, float fallback);
  static void OpenPropCamera(bool isShowMask);
  static void ShutPropCamera();
  static void HideEconomy(bool isSnap);
  static void ChangeWindowMat();
  static void ReturnWindowMat();
  static void SaveData();
  static void SetLastGuideCleanCount(int count);
  static void DoneClean(int finishCount, bool isClean, bool isForceEnd);
  static void SetGuideMask(glm::vec2 screenPos, float width, float height);
  static void HideGuideMask();
  static void OpenDoor();
  static void ShowOrderSceneObjects();
  static void HideOrderSceneObjects();
};

}  // namespace Pantrovia::Clean
