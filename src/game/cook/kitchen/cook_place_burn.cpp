/*
 * Darkens and restores the kitchen's desks by moving one float, kBurnKey, on material copies it
 * owns. Collect builds those copies once, on Start or on the first burn or reset call, and orders
 * them by station: four desks, then the fryer's, then the oven's. ShowBurn and ShowNormal take an
 * index into that list and send its material, plus any extra one for stations 0 to 2, through
 * TweenTo.
 */
#include "game/cook/kitchen/cook_place_burn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/flow/tween.h"
#include "engine/input/input.h"
#include "game/foundation/rules/restaurant_profile.h"

namespace Pantrovia::Cook {

CookPlaceGetBurnControl* CookPlaceGetBurnControl::Current() {
  for (auto* c : clay::Object::FindObjectsOfType<CookPlaceGetBurnControl>())
    if (c && !c->DestroyPending()) return c;
  return nullptr;
}

void CookPlaceGetBurnControl::Start() { Collect(); }

void CookPlaceGetBurnControl::Collect() {
  // A second run would copy the copies and leave running tweens on materials no longer shown.
  if (_collected) return;
  _collected = true;
  // Private copies, so a burning desk darkens only this kitchen.
  auto own = [](clay::MeshRenderer* r, int i) -> std::shared_ptr<clay::render::Material> {
    // A missing renderer or slot yields null, which TweenTo later skips.
    if (!r || i >= r->MaterialCount()) return nullptr;
    auto copy = std::make_shared<clay::render::Material>(*r->SharedMaterial(i));
    r->SetSharedMaterial(copy, i);
    return copy;
  };
  std::vector<std::shared_ptr<clay::render::Material>> m;
  if (clay::MeshRenderer* desks = FirstFourDeskRenderer.Get())
    for (int i = 0; i < desks->MaterialCount(); ++i) m.push_back(own(desks, i));
  // Pads with nulls so the four lookups by order below stay in range: a model with two desk
  // materials gets null in slots 2 and 3.
  m.resize(std::max<size_t>(m.size(), 4));
  auto fry = own(DeepFryDeskRenderer.Get(), 0), oven = own(OvenDeskRenderer.Get(), 0);
  _stoveMat = own(StoveRenderer.Get(), 0);
  _cutClothMat = own(CutClothRenderer.Get(), 0);
  _sakePlateClothMat = own(SakePlateRenderer.Get(), 0);
  // The desks' order in the model differs between the kitchens: the profile says which material burns first.
  std::vector<int> order = RestaurantProfile::Of(RestaurantType).BurnDeskOrder;
  bool valid =
      order.size() == 4 && std::all_of(order.begin(), order.end(), [](int i) { return i >= 0 && i < 4; });
  if (!valid) {
    clay::LogError(
        "烧焦顺序有误: the restaurant profile's BurnDeskOrder needs four desk indices from 0 to 3; the "
        "desks burn in the model's order");
    order = {0, 1, 2, 3};
  }
  // With order {2, 0, 1, 3}, index 0 burns the model's material 2; indices 4 and 5 are always the
  // fryer and the oven.
  _burnMatList = {
      m[size_t(order[0])], m[size_t(order[1])], m[size_t(order[2])], m[size_t(order[3])], fry, oven};
}

std::shared_ptr<clay::render::Material> CookPlaceGetBurnControl::Extra(int index) const {
  switch (index) {
    case 0:
      return SakePlateRenderer ? _sakePlateClothMat : nullptr;
    case 1:
      return _cutClothMat;
    case 2:
      return _stoveMat;
    default:
      return nullptr;
  }
}

void CookPlaceGetBurnControl::TweenTo(const std::shared_ptr<clay::render::Material>& mat, float value,
                                      bool isSnap) {
  if (!mat) return;
  // Ends a tween still running on this material, which would otherwise go on overwriting the new
  // value; SetTarget below registers the key this call finds it by.
  clay::Tweens::Kill(mat.get());
  if (isSnap)
    mat->SetFloat(kBurnKey, value);
  else
    clay::Tween::MaterialFloat(this, mat, kBurnKey, value, kTweenSeconds).SetTarget(mat.get());
}

void CookPlaceGetBurnControl::ShowBurn(int index) {
  Collect();
  if (index < 0 || size_t(index) >= _burnMatList.size()) return;
  TweenTo(_burnMatList[size_t(index)], kBurnt, false);
  TweenTo(Extra(index), kBurnt, false);
}

void CookPlaceGetBurnControl::ShowNormal(int index, bool isSnap) {
  Collect();
  if (index < 0 || size_t(index) >= _burnMatList.size()) return;
  TweenTo(_burnMatList[size_t(index)], kClean, isSnap);
  TweenTo(Extra(index), kClean, isSnap);
}

void CookPlaceGetBurnControl::SetAllNormal() {
  Collect();
  for (int i = 0; i < int(_burnMatList.size()); ++i) ShowNormal(i, true);
  // Cleared so that the next ToggleDebug burns a desk instead of resetting a clean one.
  flags.fill(0);
}

void CookPlaceGetBurnControl::ToggleDebug(int index) {
  if (index < 0 || index >= kStationCount) return;
  if (flags[size_t(index)]) {
    ShowNormal(index, true);
    flags[size_t(index)] = 0;
  } else {
    ShowBurn(index);
    flags[size_t(index)] = 1;
  }
}

void CookPlaceGetBurnControl::Update() {
  if (!clay::Platform::IsDebugBuild()) return;
  // Key "1" toggles index 0, key "2" index 1, and so on.
  for (int i = 0; i < kStationCount; ++i)
    if (clay::Input::GetKeyDown(std::to_string(i + 1))) ToggleDebug(i);
}

float CookPlaceGetBurnControl::DeskBurn(int index) const {
  // Does not call Collect, so before the first collection the list is empty and the result is NaN;
  // test it with isnan, since NaN equals nothing.
  if (index < 0 || size_t(index) >= _burnMatList.size() || !_burnMatList[size_t(index)])
    return std::numeric_limits<float>::quiet_NaN();
  return _burnMatList[size_t(index)]->GetFloat(kBurnKey);
}

float CookPlaceGetBurnControl::ExtraBurn(int index) const {
  auto mat = Extra(index);
  return mat ? mat->GetFloat(kBurnKey) : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace Pantrovia::Cook
