/*
 * Stages the hired cleaner: first an entrance at the door with a spoken line, then a group of
 * animated spots, each filmed by its own camera into a render texture. InitCleanAnim has to run
 * before Show, because it fills the lists that Show and Hide walk through. Those lists share one
 * index per spot. Start shows the order scene's objects and Destory hides them again.
 */
#include "game/clean/cleaner_anim_control.h"

#include <boost/describe/enum_from_string.hpp>

#include "engine/flow/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/clean/clean_day.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/data/content_kinds.h"
#include "game/foundation/position/object_position.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Clean {

namespace {

// Moves the spot to the position stored under the current restaurant's enum name. A spot without
// an ObjectPosition, or without an entry of that name, stays where it is.
void PlaceForRestaurant(clay::Transform& spot) {
  if (auto* gop = spot.GetObject().GetComponent<ObjectPosition>()) {
    std::string desc = Utility::EnumName(CleanDay::Restaurant());
    if (gop->HasDesc(desc)) gop->SetInformation(desc);
  }
}

clay::Camera* FirstCamera(clay::Transform& spot) {
  auto cams = spot.GetObject().GetComponentsInChildren<clay::Camera>(true);
  return cams.empty() ? nullptr : cams.front();
}

}  // namespace

// Builds one texture per pair of spot and size, stopping at the shorter list. A spot without a
// camera still gets a null camera and a texture, so index i means the same spot in both results.
std::vector<std::shared_ptr<clay::render::RenderTexture>> MakeSpotTextures(
    const std::vector<clay::Ref<clay::Transform>>& spots, const std::vector<glm::vec2>& sizes,
    std::vector<clay::Ref<clay::Camera>>& cameras) {
  std::vector<std::shared_ptr<clay::render::RenderTexture>> out;
  cameras.clear();
  for (size_t i = 0; i < sizes.size() && i < spots.size(); ++i) {
    clay::Camera* cam = spots[i] ? FirstCamera(*spots[i]) : nullptr;
    cameras.emplace_back(cam);
    // Fractions are cut off and each side is at least one pixel: 320.9 by 0.4 becomes 320 by 1.
    int w = std::max(1, int(sizes[i].x)), h = std::max(1, int(sizes[i].y));
    auto rt = clay::render::RenderTexture::Create(w, h, true);
    if (cam) {
      cam->targetTexture = rt;
    }
    out.push_back(std::move(rt));
  }
  return out;
}

void CleanerAnimControl::Start() {
  for (auto& spot : CleanAnimItemList5)
    if (spot) PlaceForRestaurant(*spot);
  CleanDay::ShowOrderSceneObjects();
}

void CleanerAnimControl::ShowCleaner(std::function<void()> callback) {
  if (CleanerAtTheDoor) {
    PlaceForRestaurant(CleanerAtTheDoor->GetObject().GetTransform());
    CleanerAtTheDoor->GetObject().SetActive(true);
    CleanerAtTheDoor->SetTrigger("Idle");
  }
  if (CleanDay::HasPose("清洁工进门")) {
    CleanDay::SetCameraInfo("清洁工进门");
  } else if (clay::Camera* camera = CleanDay::MainCamera(); camera && DoorCameraPoint) {
    auto& cam = camera->GetObject().GetTransform();
    // A tween still running on the camera would pull it away from the door pose set next.
    clay::Tweens::Kill(&cam);
    cam.SetPosition(DoorCameraPoint->Position());
    cam.SetRotation(DoorCameraPoint->Rotation());
  }
  CleanDay::OpenDoor();
  clay::DelayedCall(this, 0.5f, [this, callback = std::move(callback)] {
    if (CleanerAtTheDoor) CleanerAtTheDoor->SetTrigger("Show");
    float length = AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v04003);
    // The wait follows the voice clip: with a 2 s clip the callback runs 0.5 + 2 + 0.3 = 2.8 s
    // after ShowCleaner, while the cleaner is still active.
    clay::DelayedCall(this, length + 0.3f, [this, callback] {
      if (callback) callback();
      if (CleanerAtTheDoor) CleanerAtTheDoor->GetObject().SetActive(false);
    });
  });
}

void CleanerAnimControl::InitCleanAnim(const std::vector<glm::vec2>& sizes) {
  // Only the first call takes effect; later sizes are ignored and the textures stay as they are.
  if (_isInit) return;
  // The number of sizes selects the layout, so three sizes use CleanAnimItemList3. Any count other
  // than 5, 3 or 2 leaves _itemList unchanged.
  if (sizes.size() == 5)
    _itemList = CleanAnimItemList5;
  else if (sizes.size() == 3)
    _itemList = CleanAnimItemList3;
  else if (sizes.size() == 2)
    _itemList = CleanAnimItemList2;
  _cleanerAnimList.clear();
  _cleanerToolAnimList.clear();
  for (size_t i = 0; i < sizes.size() && i < _itemList.size(); ++i) {
    auto& spot = _itemList[i]->GetObject();
    clay::Animator* cleaner = spot.ChildCount() > 0 ? spot.Child(0).GetComponent<clay::Animator>() : nullptr;
    clay::Animator* tool = nullptr;
    // The tool's animator is looked up on the fourth child of the spot's first child, so the child
    // order in the scene matters. A missing animator is stored as null to keep the indices
    // aligned.
    if (spot.ChildCount() > 0 && spot.Child(0).ChildCount() > 3)
      tool = spot.Child(0).Child(3).GetComponent<clay::Animator>();
    _cleanerAnimList.emplace_back(cleaner);
    _cleanerToolAnimList.emplace_back(tool);
  }
  _rtList = MakeSpotTextures(_itemList, sizes, _cleanerCamList);
  _isInit = true;
  _showCount = int(sizes.size());
}

void CleanerAnimControl::Show() {
  for (size_t i = 0; i < _cleanerAnimList.size() && i < _itemList.size(); ++i) {
    auto& spot = *_itemList[i];
    PlaceForRestaurant(spot);
    spot.GetObject().SetActive(true);
    // The spot's name must equal a CleanType enumerator exactly; otherwise enum_from_string leaves
    // this default in place.
    CleanType type = CleanType::擦盘子;
    boost::describe::enum_from_string(spot.GetObject().Name().c_str(), type);
    if (_cleanerAnimList[i]) _cleanerAnimList[i]->SetInteger("CleanType", int(type));
    if (_cleanerToolAnimList[i]) _cleanerToolAnimList[i]->SetTrigger("Play");
  }
}

// Deactivates the cleaners, and with them the tools parented below, while the spots themselves
// stay active.
void CleanerAnimControl::Hide() {
  for (auto& a : _cleanerAnimList)
    if (a) a->GetObject().SetActive(false);
}

void CleanerAnimControl::Destory() {
  CleanDay::HideOrderSceneObjects();
  clay::Object::Destroy(&GetObject());
}

}  // namespace Pantrovia::Clean
