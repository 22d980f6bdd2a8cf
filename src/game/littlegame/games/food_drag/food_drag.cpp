/*
 * Lets a player drag food with a finger and tells where it was let go, and holds the small
 * animations and effects that go with it. FoodDrag ties a drag gesture to one player's touch; on
 * release it casts a ray from that touch through FindFoodDrop and hands the result to the caller.
 * The free functions move, pop and fade food, and FoodEffects plays an effect at a point, reusing
 * earlier ones where it can.
 */
#include "game/littlegame/games/food_drag/food_drag.h"

#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/gesture/drag_object_gesture.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/effects/shake_camera_control.h"

namespace Pantrovia::LittleGame {

namespace {
// A refusal shakes the table's view by this much.
constexpr float kRefusalShake = 1;
}  // namespace

// Goes through everything the ray hits and returns at the first plate or option area, so other
// colliders on the way do not block the drop. A name need only contain the searched text.
FoodDrop FindFoodDrop(const clay::Camera& camera, glm::vec2 screen, bool withOptionArea) {
  std::optional<clay::Ray> ray = camera.PointerRay(screen);
  if (!ray) return FoodDrop::Nothing;
  for (const clay::RaycastHit& hit :
       clay::Physics::RaycastAll(*ray, kDropRayLength, clay::Physics::kAllLayers)) {
    if (!hit.collider) continue;
    const std::string& name = hit.collider->GetObject().Name();
    if (name.find(kPlateColliderName) != std::string::npos) return FoodDrop::Plate;
    if (withOptionArea && name.find(kOptionAreaName) != std::string::npos) return FoodDrop::OptionArea;
  }
  return FoodDrop::Nothing;
}

// Leaves the gesture disabled, so nothing can be dragged until SetEnabled(true). The release
// callback holds `this`, so this object must stay alive and in place as long as the gesture can
// call it.
void FoodDrag::Attach(clay::Object& grab, clay::Camera* camera, glm::vec3 planePoint, int playerCode,
                      bool withOptionArea, std::function<void()> down, std::function<void(FoodDrop)> drop) {
  _camera = camera;
  _withOptionArea = withOptionArea;
  _input = std::make_shared<TwoPlayerInputControl>(playerCode);
  _gesture = grab.GetOrAddComponent<DragObjectGesture>();
  _gesture->SetEventCamera(camera);
  _gesture->SetInputControl(_input);
  // The drag plane faces along the camera's view and passes through `planePoint`, which keeps the
  // food at one depth while it follows the finger.
  if (camera) _gesture->SetPlane({camera->GetTransform().Forward(), planePoint});
  // The release reads the finger where this player last touched: the gesture refreshed it while held.
  _gesture->SetCallbacks(std::move(down), {}, [this, drop = std::move(drop)] {
    FoodDrop at =
        _camera ? FindFoodDrop(*_camera, _input->PlayerTouch(), _withOptionArea) : FoodDrop::Nothing;
    if (drop) drop(at);
  });
  _gesture->SetEnabled(false);
}

void FoodDrag::SetDragObject(clay::Transform* food) {
  // Before Attach there is no gesture, and the call has no effect.
  if (!_gesture) return;
  _gesture->SetDragObject(food, false);
}

void FoodDrag::SetDragLayer(int layer) {
  if (!_gesture) return;
  _gesture->DragLayer = layer;
  _gesture->SetIsChangeLayer(true);
}

void FoodDrag::SetEnabled(bool on) {
  if (_gesture) _gesture->SetEnabled(on);
}

bool FoodDrag::Enabled() const { return _gesture && _gesture->Enabled(); }

bool FoodDrag::Held() const { return _gesture && _gesture->IsDown(); }

glm::vec2 FoodDrag::Touch() const { return _input ? _input->PlayerTouch() : glm::vec2(0); }

void FoodDrag::Track() {
  if (_input) _input->SetPlayerTouch();
}

// Brings food back to `rest` and to scale 1 in the same time. Tweens already running on it are
// killed first, or they would pull against these two. `done` hangs on the move alone, so it runs
// once.
void MoveFoodHome(clay::Component& owner, clay::Transform& food, glm::vec3 rest, bool local,
                  std::function<void()> done) {
  clay::Tweens::Kill(&food);
  clay::Tween::Scale(food, 1, kFoodHomeSeconds).SetOwner(&owner).SetEase(clay::Ease::Linear);
  clay::Tween move = local ? clay::Tween::LocalMove(food, rest, kFoodHomeSeconds)
                           : clay::Tween::Move(food, rest, kFoodHomeSeconds);
  move.SetOwner(&owner).SetEase(clay::Ease::Linear);
  if (done) move.OnComplete(clay::Owned(&owner, std::move(done)));
}

void ShakeForRefusal(clay::Transform* cameraHolder) {
  ShakeCameraControl::ShakeCamera(cameraHolder, kRefusalShake);
}

// Scales up and then down to 1, not to the size it had: food at 0.8 with a peak of 1.5 grows to
// 1.2 and ends at 1. The returned tween is the growth only; the way back is a separate tween made
// when it completes.
clay::Tween PopFood(clay::Component& owner, clay::Transform& food, float peak, float up, float down,
                    std::function<void()> done) {
  float from = food.LocalScale().x;
  clay::Ref<clay::Transform> ref(&food);
  clay::Tween grow = clay::Tween::Scale(food, from * peak, up).SetOwner(&owner).SetEase(clay::Ease::Linear);
  grow.OnComplete(clay::Owned(&owner, [&owner, ref, down, done = std::move(done)] {
    // Food destroyed during the growth ends the pop here, and `done` is not called.
    if (!ref) return;
    clay::Tween back = clay::Tween::Scale(*ref, 1, down).SetOwner(&owner).SetEase(clay::Ease::Linear);
    if (done) back.OnComplete(clay::Owned(&owner, done));
  }));
  return grow;
}

// Gives all the food's meshes one copy of the first mesh's material, so a single SetFoodOpacity
// call on it fades them together. Returns null for food without meshes, which a caller must check
// first.
std::shared_ptr<clay::render::Material> ShareFoodMaterial(clay::Object& food) {
  auto renderers = food.GetComponentsInChildren<clay::MeshRenderer>(true);
  if (renderers.empty()) return nullptr;
  auto copy = std::make_shared<clay::render::Material>(renderers.front()->GetMaterial(0));
  copy->SetBlend(clay::render::BlendMode::Alpha);
  for (auto* r : renderers) r->SetSharedMaterial(copy, 0);
  return copy;
}

void SetFoodOpacity(clay::render::Material& material, float alpha) {
  alpha = glm::clamp(alpha, 0.f, 1.f);
  // The opacity goes into both the float and the colour's alpha; the colour's other parts are
  // kept.
  material.SetFloat("_Alpha", alpha);
  glm::vec4 tint = material.GetColor("_Color");
  tint.w = alpha;
  material.SetColor("_Color", tint);
}

void FoodEffects::Show(clay::Component& owner, const clay::Object* templ, clay::Transform& point) {
  clay::Ref<clay::Transform> effect;
  // Shown effects hang under their point and can be destroyed with it, so dead references are
  // dropped until a live one turns up. If none does, a new effect is made.
  while (!effect && !_ready.empty()) {
    effect = _ready.front();
    _ready.erase(_ready.begin());
  }
  if (!effect) {
    clay::Object* made = Utility::InstantiateGO(templ, &owner.GetTransform(), true, false);
    if (!made) return;
    effect = &made->GetTransform();
  }
  effect->GetObject().SetActive(true);
  effect->GetObject().SetParent(&point.GetObject(), false);
  effect->SetLocalPosition(glm::vec3(0));
  effect->SetLocalEulerAngles(glm::vec3(0));
  effect->SetLocalScale(glm::vec3(1));
  if (effect->GetObject().ChildCount() > 0)
    if (auto* particles = effect->GetObject().Child(0).GetComponent<clay::ParticleSystem>())
      particles->Play();
  // The delayed call holds `this`, so the pool must live as long as `owner`. An effect destroyed
  // in the meantime is not recycled.
  clay::DelayedCall(&owner, kShowSeconds, [this, effect] {
    if (effect) Recycle(*effect);
  });
}

}  // namespace Pantrovia::LittleGame
