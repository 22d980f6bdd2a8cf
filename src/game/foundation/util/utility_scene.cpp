// Scene objects, touches and curves.
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/base/platform.h"
#include "engine/graphics/camera.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "framework/core/extension/transform_util.h"
#include "game/foundation/rules/project_layers.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {
namespace {

// Pixels per inch, the divisor that turns a pixel diagonal into inches in GetScreenSize.
constexpr float kDefaultDpi = 96;

/// What lies under the first touch, topmost first; nothing without a touch.
std::vector<clay::PointerHit> HitsUnderFirstTouch() {
  // Touch 0 may be read only when a touch exists, so the count is tested first and both UI tests
  // then see an empty list.
  if (clay::Input::TouchCount() == 0) return {};
  return clay::EventSystem::RaycastAll(clay::Input::GetTouch(0).position);
}

}  // namespace

clay::Object* Utility::InstantiateGO(const clay::Object* template_, clay::Transform* parent, bool setLocal,
                                     bool changeAllChildLayer) {
  // The zero position matters only with setLocal, as the other overload ignores it otherwise.
  return InstantiateGO(template_, parent, glm::vec3(0), setLocal, changeAllChildLayer);
}

clay::Object* Utility::InstantiateGO(const clay::Object* template_, clay::Transform* parent,
                                     glm::vec3 localPosition, bool setLocal, bool changeAllChildLayer) {
  if (!template_) return nullptr;
  clay::Object* copy = clay::Object::Instantiate(*template_, parent ? &parent->GetObject() : nullptr);
  // Without a parent there is no layer to inherit and no local frame to reset, so setLocal and
  // changeAllChildLayer have no effect here.
  if (!parent) return copy;
  if (setLocal) {
    copy->GetTransform().SetLocalPosition(localPosition);
    // glm takes w first, so this is the identity rotation.
    copy->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    copy->GetTransform().SetLocalScale(glm::vec3(1));
  }
  int layer = parent->GetObject().Layer();
  // Passing false leaves inactive children of the copy on the template's layers; a caller that
  // shows them later has to set their layer itself.
  if (changeAllChildLayer)
    ChangeLayer(copy, layer, false);
  else
    copy->SetLayer(layer);
  return copy;
}

// Sets the layer on the object itself even if it is inactive, then descends. With includeInactive
// false, an inactive child is skipped with its whole subtree, active grandchildren included.
void Utility::ChangeLayer(clay::Object* go, int layer, bool includeInactive) {
  if (!go) return;
  go->SetLayer(layer);
  for (size_t i = 0; i < go->ChildCount(); ++i) {
    clay::Object& child = go->Child(i);
    if (includeInactive || child.ActiveSelf()) ChangeLayer(&child, layer, includeInactive);
  }
}

void Utility::ChangeCloth(clay::Transform* playerBody, const std::vector<clay::Transform*>& cloth) {
  Tovaro::Orn::TransformUtil::ChangeCloth(playerBody, cloth);
}

std::string Utility::GetActiveSceneName() {
  clay::Scene* scene = clay::SceneManager::ActiveScene();
  if (!scene) return "";
  const std::string& name = scene->Name();
  auto slash = name.rfind('/');
  // Keeps what follows the last slash: "Levels/Kitchen" gives "Kitchen", and a name without a
  // slash comes back whole.
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool Utility::IsTouchCountGreaterOne() {
  auto platform = clay::Platform::Current();
  // On other platforms the answer is false whatever the touch count.
  bool phone = platform == clay::RuntimePlatform::Android || platform == clay::RuntimePlatform::IPhonePlayer;
  return phone && clay::Input::TouchCount() >= 2;
}

// Looks through the whole stack of hits, so a UI object counts even when something else lies above
// it.
bool Utility::IsPointerOverUIObject() {
  for (auto& hit : HitsUnderFirstTouch()) {
    int layer = hit.object->Layer();
    if (layer == ProjectLayers::UI || layer == ProjectLayers::ExtraUI) return true;
  }
  return false;
}

// The names are exceptions: a hit on the UI layer counts unless its name is listed. ExtraUI hits
// are passed over here, unlike in the overload without a list.
bool Utility::IsPointerOverUIObject(const std::vector<std::string>& namelist) {
  for (auto& hit : HitsUnderFirstTouch()) {
    if (hit.object->Layer() != ProjectLayers::UI) continue;
    if (std::find(namelist.begin(), namelist.end(), hit.object->Name()) == namelist.end()) return true;
  }
  return false;
}

// Quadratic curve from p0 at t = 0 to p2 at t = 1, pulled towards p1. At t = 0.5 the weights are
// 0.25, 0.5 and 0.25.
glm::vec3 Utility::CalculateBezierPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
  float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

glm::vec3 Utility::CalculateBezierPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Adds up straight chords between sampled points, so the result approaches the true length from
// below as steps grows. One step gives the plain distance from p0 to p3, and zero or fewer steps
// give 0.
float Utility::CalculateBezierLength(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, int steps) {
  float length = 0;
  glm::vec3 previous = p0;
  for (int i = 1; i <= steps; ++i) {
    glm::vec3 point = CalculateBezierPoint(p0, p1, p2, p3, float(i) / float(steps));
    length += glm::distance(previous, point);
    previous = point;
  }
  return length;
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend it. At t = 0.5 the weights are -1/16,
// 9/16, 9/16 and -1/16.
glm::vec3 Utility::CatmullRomPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  return p1 + 0.5f * (p2 - p0) * t + 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
         0.5f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t * t;
}

glm::vec3 Utility::ConversionCameraPosition(const clay::Camera& fromCamera, const clay::Camera& toCamera,
                                            glm::vec3 position) {
  // Goes through the screen, so the result appears to toCamera where the input appears to
  // fromCamera.
  return toCamera.ScreenToWorldPoint(fromCamera.WorldToScreenPoint(position));
}

float Utility::GetScreenSize() {
  // The desktop reports no density; a phone's system would.
  float dpi = kDefaultDpi;
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  // Diagonal in inches: 1920 by 1080 pixels is about 2203 pixels across, or 22.9 at 96 per inch.
  return std::sqrt(w * w + h * h) / dpi;
}

}  // namespace Pantrovia
