#include "game/foundation/character/take_picture.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/graphics/graphics.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {

std::string TakePicture::PlayerHeadPicturePath() { return ResourcesLoader::PlayerHeadPicturePath(); }
std::string TakePicture::OpponentHeadPicturePath() { return ResourcesLoader::OpponentHeadPicturePath(); }

void TakePicture::TakePictureOfRole(Character::CharacterControl& character, bool isPlayer) {
  character.PlayTakePicturePose();
  TakePictureTool* tool = TakePictureTool::Instance();
  if (!tool) {
    auto rig = ResourcesLoader::LoadTakePictureTool();
    if (!rig) return;  // the loader has named the missing template
    tool = clay::Object::Instantiate(*rig)->GetComponent<TakePictureTool>();
    if (!tool) {
      clay::LogError(
          "The photo rig template '{}' has no TakePictureTool on its root; add one to take pictures",
          rig->Name());
      return;
    }
  }
  tool->TakePictureOfRole(character.GetTransform(), isPlayer);
  tool->DestroySelf(kRigSeconds);
}

void TakePictureTool::Awake() {
  Singleton<TakePictureTool>::Awake();
  // The template cannot hold a texture: the rig's camera gets its square target here.
  if (Cam && !Cam->targetTexture && clay::Graphics::Attached())
    Cam->targetTexture =
        clay::render::RenderTexture::Create(TakePicture::PictureWidth, TakePicture::PictureHeight, true);
  // The camera draws only in the frame of a picture, not in every frame the rig stands.
  if (Cam) Cam->SetEnabled(false);
}

void TakePictureTool::TakePictureOfRole(clay::Transform& role, bool isPlayer) {
  _role = &role;
  _isPlayer = isPlayer;
  StartCoroutine(TakePictureAndSave(), "TakePictureAndSave");
}

void TakePictureTool::DestroySelf(float delay) { clay::Object::Destroy(&GetObject(), delay); }

clay::Routine TakePictureTool::TakePictureAndSave() {
  clay::Transform* role = _role.Get();
  if (!role) co_return;
  _oriRolePos = role->Position();
  _oriRoleRot = role->EulerAngles();
  _oriRoleScale = role->LocalScale();
  clay::Object* parent = role->GetObject().Parent();
  clay::Ref<clay::Object> oriParent(parent);

  clay::Transform* point = (_isPlayer ? PlayerPoint : OpponentPoint).Get();
  role->GetObject().SetParent(point ? &point->GetObject() : &GetObject(), false);
  role->SetLocalPosition(glm::vec3(0));
  role->SetLocalEulerAngles(glm::vec3(0));
  role->SetLocalScale(glm::vec3(1));
  Utility::ChangeLayer(&role->GetObject(), kPhotoLayer, false);

  // The camera has drawn the posed chef by the end of the frame.
  if (Cam) Cam->SetEnabled(true);
  co_await clay::EndOfFrame();
  Save(_isPlayer ? TakePicture::PlayerHeadPicturePath() : TakePicture::OpponentHeadPicturePath());
  if (Cam) Cam->SetEnabled(false);
  clay::LogInfo("{}", kDoneLine);

  if (!_role) co_return;
  role->GetObject().SetParent(oriParent.Get(), false);
  role->SetPosition(_oriRolePos);
  role->SetEulerAngles(_oriRoleRot);
  role->SetLocalScale(_oriRoleScale);
  Utility::ChangeLayer(&role->GetObject(), 0, false);
}

void TakePictureTool::Save(const std::string& path) {
  auto target = Cam ? Cam->targetTexture : nullptr;
  if (!target) {
    clay::LogError(
        "The photo rig's camera has no texture to read; '{}' is not written (is a device attached?)", path);
    return;
  }
  // Written beside the photo and renamed over it, so a failed write (a full disk, a read-only folder)
  // leaves the last photo whole; the photo is skipped and the game goes on.
  const std::string temporary = path + ".writing";
  std::error_code ec;
  try {
    clay::render::WritePng(temporary, target->ReadPixels(), target->Width(), target->Height());
    std::filesystem::rename(temporary, path);
  } catch (const std::exception& e) {
    std::filesystem::remove(temporary, ec);
    clay::LogError("The chef's picture '{}' could not be written ({}); the chef shows without it", path,
                   e.what());
  }
}

}  // namespace Pantrovia
