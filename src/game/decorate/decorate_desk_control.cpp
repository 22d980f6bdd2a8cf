/*
 * Keeps the materials a table set's parts first had, handles taps on the table and finds the
 * anchors for each seat. On its first enabling DecorateDeskControl gives each named part a
 * DecorateMeshrenderControl, and ShowDeskMaterial later has these put the kept materials back. The
 * box collider doubles as the switch for taps.
 */
#include "game/decorate/decorate_desk_control.h"

#include "engine/base/log.h"
#include "engine/graphics/renderers.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia {

void DecorateMeshrenderControl::OnEnable() {
  // A second recording could take swapped materials for the first ones, so it happens once, at the
  // first enabling that finds a renderer.
  if (_isKept) return;
  _currentMeshrender = GetObject().GetComponent<clay::MeshRenderer>();
  if (!_currentMeshrender) return;
  _isKept = true;
  for (int i = 0, n = _currentMeshrender->MaterialCount(); i < n; ++i) {
    // The pointers are kept, not copies: restoring undoes a swapped material, but not a change
    // made inside one.
    auto shared = _currentMeshrender->SharedMaterial(i);
    _currentMaterials.push_back(std::const_pointer_cast<clay::render::Material>(shared));
  }
}

void DecorateMeshrenderControl::ComeBackMaterial() {
  if (!_currentMeshrender) return;
  for (size_t i = 0; i < _currentMaterials.size(); ++i)
    _currentMeshrender->SetSharedMaterial(_currentMaterials[i], int(i));
}

void DecorateDeskControl::OnEnable() {
  _boxclider = GetObject().GetComponent<clay::BoxCollider>();
  if (_isCollected) return;
  _isCollected = true;
  auto keep = [this](clay::Object& part) {
    _currentMeshrenderControls.push_back(part.GetOrAddComponent<DecorateMeshrenderControl>());
  };
  clay::Object& root = GetObject();
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    clay::Object& child = root.Child(i);
    // A child without the word is skipped along with its own children, so a named grandchild
    // counts only under a named child.
    if (child.Name().find(kKeptPartWord) == std::string::npos) continue;
    keep(child);
    for (size_t j = 0; j < child.ChildCount(); ++j)
      if (child.Child(j).Name().find(kKeptPartWord) != std::string::npos) keep(child.Child(j));
  }
}

void DecorateDeskControl::OnPointerClick(clay::PointerEventData&) {
  if (_boxclider && !_boxclider->Enabled()) return;
  _clickCallback();
}

void DecorateDeskControl::ShowDeskMaterial() {
  clay::LogInfo("复原");
  for (auto& part : _currentMeshrenderControls)
    if (part) part->ComeBackMaterial();
}

void DecorateDeskControl::OnOpenBoxCollider() {
  if (_boxclider) _boxclider->SetEnabled(true);
}
void DecorateDeskControl::OnCloseBoxCollider() {
  if (_boxclider) _boxclider->SetEnabled(false);
}
bool DecorateDeskControl::IsColliderOpen() const { return _boxclider && _boxclider->Enabled(); }

clay::Transform* DecorateDeskControl::BySeat(const std::vector<clay::Ref<clay::Transform>>& points,
                                             CustomerSitIndex sitIndex) {
  int i = int(sitIndex);
  // Values 0 to 2 stay as they are, while 7 or -1 becomes 3. With only three points, 3 is past the
  // end and gives null.
  if (i < 0 || i > 2) i = 3;
  if (size_t(i) >= points.size()) return nullptr;
  return points[size_t(i)].Get();
}
clay::Transform* DecorateDeskControl::OnGetFoodPoint(CustomerSitIndex sitIndex) const {
  return BySeat(FoodPoint, sitIndex);
}
clay::Transform* DecorateDeskControl::OnGetDrinkPoint(CustomerSitIndex sitIndex) const {
  return BySeat(DrinkPoint, sitIndex);
}

void DecorateDeskControl::ShowDeskInitEffect() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS17005, 1, true);
  if (DeskInitEffect) DeskInitEffect->SetActive(true);
}

}  // namespace Pantrovia
