/*
 * Fills and shakes the thought bubbles over customers, passes their taps on, and creates them from
 * baked templates. The manager instantiates a bubble under its own object and hands back its
 * control, which callers pass in again together with a face state or a dish picture. Dish pictures
 * go through one helper that hides the image when there is no picture and shrinks it, while faces
 * leave the image's scale as it is.
 */
#include "game/restaurant/customer/order_think_control.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {

void OrderThinkControl::Show(clay::Image* image, std::shared_ptr<const clay::Sprite> sprite, float scale) {
  if (!image) return;
  // A missing picture shows nothing rather than a white square.
  image->SetEnabled(sprite != nullptr);
  // The move empties `sprite`, so the null test above has to come before it.
  image->sprite = std::move(sprite);
  // The size comes from the sprite just assigned, so this must follow the assignment. The scale
  // then shrinks the result: at .3 a 400-unit picture shows at 120 units.
  image->SetNativeSize();
  image->GetObject().GetTransform().SetLocalScale(glm::vec3(scale));
}

void OrderThinkControl::SetFaceImage(std::shared_ptr<const clay::Sprite> sprite) {
  if (IconImage) {
    IconImage->sprite = std::move(sprite);
    IconImage->SetNativeSize();
  }
}
void OrderThinkControl::SetFoodImage(std::shared_ptr<const clay::Sprite> sprite) {
  Show(IconImage.Get(), std::move(sprite), kFoodScale);
}
void OrderThinkControl::SetTempImage(std::shared_ptr<const clay::Sprite> sprite) {
  Show(TempImage.Get(), std::move(sprite), kFoodScale);
}

void OrderThinkControl::StarShakeThinkControl() {
  if (ShakeHint) ShakeHint->ShakeOneTime();
}
void OrderThinkControl::StopShakeThinkControl() {
  if (ShakeHint) ShakeHint->StopShake();
}

void OrderThinkControl::OnPointerClick(clay::PointerEventData&) { _clickCallback(); }

OrderThinkControl* OrderThinkManager::Create(const std::string& path) {
  auto tpl = clay::Resources::Load<clay::Object>(path);
  if (!tpl) {
    clay::LogError("OrderThinkManager: no bubble template \"{}\"; bake the restaurant UI", path);
    return nullptr;
  }
  clay::Object* o = Utility::InstantiateGO(tpl.get(), &GetObject().GetTransform(), true, true);
  // A template without the control gives null, just as a missing template does, so callers have to
  // test the result.
  return o ? o->GetComponent<OrderThinkControl>() : nullptr;
}

OrderThinkControl* OrderThinkManager::OnCreatThinkCtrlFace() { return Create(ThinkCtrlFace); }
OrderThinkControl* OrderThinkManager::OnCreatThinkCtrlFood() { return Create(ThinkCtrlFood); }

void OrderThinkManager::SetFaceCtrlState(OrderThinkControl* faceCtrl, ThinkFaceState state) {
  if (!faceCtrl) return;
  // A reference to the manager's own field: a picture loaded below stays there and is not loaded
  // again on the next call.
  auto& sprite = state == ThinkFaceState::大笑   ? VeryHappySprite
                 : state == ThinkFaceState::不笑 ? NormalSprite
                                                 : AngrySprite;
  // The state's number is the index into kFaceSprites, so the enum and the table must keep the
  // same order. The range test keeps other values from reading outside the three entries.
  if (!sprite && int(state) >= 0 && int(state) < 3) sprite = clay::LoadSprite(kFaceSprites[int(state)]);
  switch (state) {
    case ThinkFaceState::大笑:
      faceCtrl->SetFaceImage(VeryHappySprite);
      break;
    case ThinkFaceState::不笑:
      faceCtrl->SetFaceImage(NormalSprite);
      break;
    case ThinkFaceState::生气:
      faceCtrl->SetFaceImage(AngrySprite);
      break;
  }
}

void OrderThinkManager::SetFoodCtrlState(OrderThinkControl* foodCtrl,
                                         std::shared_ptr<const clay::Sprite> sprite) {
  if (foodCtrl) foodCtrl->SetFoodImage(std::move(sprite));
}

}  // namespace Pantrovia
