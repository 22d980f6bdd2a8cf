#pragma once
// Head pictures of the live chefs: a photo rig with its own camera renders the chef into a texture at
// the end of a frame and stores it as "PlayerHead.png" or "OpponentHead.png" in the data folder, where
// the mini-game screens and the cook challenge read them back.
//
//   TakePicture::TakePictureOfRole(*chef, true);  // written at the end of this frame
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "framework/core/singleton/singleton.h"

namespace Pantrovia {

namespace Character {
class CharacterControl;
}

class TakePicture {
 public:
  /// In the data folder as it is set when asked (it is set once at start-up).
  static std::string PlayerHeadPicturePath();
  static std::string OpponentHeadPicturePath();
  static constexpr int PictureWidth = 256;
  static constexpr int PictureHeight = 256;
  /// Seconds a rig lives after the request that found or made it.
  static constexpr float kRigSeconds = 1;

  /// Poses the chef, then photographs it at the end of this frame with the scene's rig (made from the
  /// template when there is none). Take the player's and the opponent's pictures in different frames.
  static void TakePictureOfRole(Character::CharacterControl& character, bool isPlayer);
};

/// The photo rig on the root of its template.
class TakePictureTool : public Singleton<TakePictureTool> {
 public:
  /// The layer the chef stands on during the shot; the rig's camera sees only it.
  static constexpr int kPhotoLayer = 15;
  static constexpr const char* kDoneLine = "-------------拍照完成-------------";

  clay::Ref<clay::Camera> Cam;
  clay::Ref<clay::Transform> PlayerPoint;
  clay::Ref<clay::Transform> OpponentPoint;

  void Awake() override;
  void TakePictureOfRole(clay::Transform& role, bool isPlayer);
  void DestroySelf(float delay);

 private:
  clay::Routine TakePictureAndSave();
  void Save(const std::string& path);

  clay::Ref<clay::Transform> _role;
  glm::vec3 _oriRolePos{0}, _oriRoleRot{0}, _oriRoleScale{1};
  bool _isPlayer = false;

 public:
  BOOST_DESCRIBE_CLASS(TakePictureTool, (clay::Component), (Cam, PlayerPoint, OpponentPoint), (),
                       (_oriRolePos, _oriRoleRot, _oriRoleScale, _isPlayer))
};

}  // namespace Pantrovia
