/*
 * Fills the medal slots once, then opens and closes the panel by tweening its position, scale and
 * mask colour. SetInitData comes before Show: it hands each slot its medal, notes which one is new
 * and stores the point and callback used on closing. A new medal starts locked and grey, and Show
 * has its slot reveal it only when the panel has finished growing. Between those steps the slot
 * keeps the original material and a pending flag.
 */
#include "game/progression/menu/medal_panal_control.h"

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Menu {

namespace {
constexpr int kUILayer = 5;

std::vector<clay::MeshRenderer*> Renderers(clay::Object& o) {
  return o.GetComponentsInChildren<clay::MeshRenderer>(true);
}
}  // namespace

// ---- one slot ----

void MedalRoundItem::ShowMedal(RestaurantType, clay::Object* medal, bool isGet, bool isShowNew) {
  if (!medal) return;
  _currentMedal = medal;
  auto renderers = Renderers(*medal);
  // Read before any greying replaces it. The first renderer's material stands for the whole medal:
  // NewShow puts it on every renderer.
  _oriMaterial = renderers.empty()
                     ? nullptr
                     : std::const_pointer_cast<clay::render::Material>(renderers[0]->SharedMaterial());
  Utility::ChangeLayer(medal, kUILayer, true);
  if (MedalParent) medal->SetParent(&MedalParent->GetObject(), false);
  auto& t = medal->GetTransform();
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
  if (isGet && Line) Line->SetActive(true);
  // A medal earned earlier stays in colour and is finished here. A new one goes on to be locked
  // and greyed like an unearned one, so that NewShow has something to reveal.
  if (isGet && !isShowNew) {
    if (Lock) Lock->SetActive(false);
    return;
  }
  if (Lock) Lock->SetActive(true);
  if (GrayMat) {
    for (auto* r : renderers) {
      // Each renderer gets its own copy, because each keeps its own main texture; setting textures
      // on GrayMat itself would make them all share the last one.
      auto grey = std::make_shared<clay::render::Material>(*GrayMat);
      if (auto own = r->SharedMaterial(); own && own->HasTexture("_MainTex"))
        grey->SetTexture("_MainTex", own->GetTexture("_MainTex"));
      r->SetSharedMaterial(grey);
    }
  }
  if (isShowNew) _isShowNew = true;
}

// Compares names, since ShowMedal puts copies of GrayMat on the renderers and their pointers
// differ from it. One grey renderer is enough for true.
bool MedalRoundItem::IsGrey() const {
  if (!_currentMedal) return false;
  for (auto* r : Renderers(*_currentMedal))
    if (GrayMat && r->SharedMaterial() && r->SharedMaterial()->Name() == GrayMat->Name() &&
        r->SharedMaterial() != _oriMaterial)
      return true;
  return false;
}

void MedalRoundItem::NewShow() {
  if (!_isShowNew) return;
  // Cleared at once, so opening the panel again does not replay the reveal.
  _isShowNew = false;
  if (Lock) Lock->SetActive(false);
  if (MedalShowEffect && MedalParent) {
    MedalShowEffect->SetParent(&MedalParent->GetObject(), false);
    auto& e = MedalShowEffect->GetTransform();
    e.SetLocalEulerAngles(glm::vec3(0));
    e.SetLocalScale(glm::vec3(1));
    e.SetLocalPosition({0, 0, 0.096f});
  }
  if (!_currentMedal) return;
  for (auto* r : Renderers(*_currentMedal)) r->SetSharedMaterial(_oriMaterial);
  auto& t = _currentMedal->GetTransform();
  // The callbacks hold their own Ref, so an effect destroyed during the pop is skipped.
  clay::Ref<clay::Object> effect = MedalShowEffect;
  // Up to 1.3 in 0.15 seconds and back to 1 in 0.05, so the sound and effect come 0.2 seconds
  // after the start.
  clay::Tween::Scale(t, 1.3f, 0.15f).SetEase(clay::Ease::Linear).OnComplete([&t, effect] {
    clay::Tween::Scale(t, 1.f, 0.05f).SetEase(clay::Ease::Linear).OnComplete([effect] {
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13031);
      if (effect) effect->SetActive(true);
    });
  });
}

void MedalRoundItem::Clear() {
  if (!MedalParent) return;
  auto& parent = MedalParent->GetObject();
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    clay::Object* child = &parent.Child(i);
    // NewShow may have moved the effect under this parent; it belongs to the slot rather than to
    // the medal, so it is spared.
    if (child != MedalShowEffect.Get()) clay::Object::Destroy(child);
  }
}

void MedalRoundItem::OnDisable() {
  if (MedalShowEffect) MedalShowEffect->SetActive(false);
}

// ---- the panel ----

void MedalPanalControl::Awake() {
  if (CloseBtn) CloseBtn->onClick.Add(clay::Owned(this, [this] { OnClickClose(); }));
  if (PanelTransform) PanelTransform->GetObject().GetTransform().SetLocalScale(glm::vec3(0));
  if (MaskImage) {
    // Despite the names, showColor is fully transparent and hideColor is the dim black, so a
    // closed panel uses showColor.
    MaskImage->color = showColor;
    MaskImage->raycastTarget = false;
  }
}

void MedalPanalControl::SetInitData(glm::vec3 origin, std::function<void()> closeCallback,
                                    RestaurantType restaurantType, int count, bool isShowNew) {
  _oriPos = origin;
  if (PanelTransform) PanelTransform->SetAnchoredPosition({origin.x, origin.y});
  _closeCallback = std::move(closeCallback);
  // Later calls renew only the position and the callback; their type, count and new flag are
  // ignored.
  if (_isInit) return;
  _isInit = true;
  for (size_t i = 0; i < ItemList.size(); ++i) {
    if (!ItemList[i]) continue;
    // With count 3 and a new medal, index 2 is the new one, 0 to 2 count as earned and 3 onwards
    // stay locked.
    bool isNew = isShowNew && int(i) + 1 == count;
    if (isNew) _newIndex = int(i);
    bool earned = isNew || int(i) < count;
    auto medal = ResourcesLoader::LoadMedal(restaurantType, int(i));
    // A medal that does not load leaves its slot without one. Even if _newIndex names that slot,
    // NewShow does nothing there, as its flag was not set.
    if (!medal) continue;
    ItemList[i]->ShowMedal(restaurantType, Utility::InstantiateGO(medal.get(), nullptr, false, false), earned,
                           isNew);
  }
}

void MedalPanalControl::Show() {
  if (!PanelTransform) return;
  _isOpen = true;
  auto& panel = PanelTransform->GetObject().GetTransform();
  // Stops a close still running, so two tweens do not pull the scale in opposite directions.
  clay::Tweens::Kill(&panel);
  if (MaskImage) {
    clay::Tweens::Kill(MaskImage.Get());
    MaskImage->raycastTarget = true;
    clay::Tween::ToColor(*MaskImage, hideColor, 0.8f);
  }
  clay::Tween::AnchorPos(*PanelTransform, {0, 0}, 0.8f);
  clay::Tween::Scale(panel, 1.f, 0.8f).OnComplete([this] {
    if (_newIndex >= 0 && size_t(_newIndex) < ItemList.size() && ItemList[_newIndex])
      ItemList[_newIndex]->NewShow();
  });
}

void MedalPanalControl::OnClickClose() {
  if (!PanelTransform) return;
  auto& panel = PanelTransform->GetObject().GetTransform();
  clay::Tweens::Kill(&panel);
  clay::Tweens::Kill(PanelTransform.Get());
  if (MaskImage) {
    clay::Tweens::Kill(MaskImage.Get());
    clay::Tween::ToColor(*MaskImage, showColor, 0.5f);
  }
  clay::Tween::AnchorPos(*PanelTransform, {_oriPos.x, _oriPos.y}, 0.5f);
  // Until the shrink ends the panel still counts as open and the mask keeps catching taps.
  clay::Tween::Scale(panel, 0.f, 0.5f).OnComplete([this] {
    _isOpen = false;
    if (MaskImage) MaskImage->raycastTarget = false;
    // Moved out and cleared before it runs, so it runs once and may itself store a new callback
    // through SetInitData.
    auto close = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (close) close();
  });
}

void MedalPanalControl::Clear() {
  if (!_isInit) return;
  for (auto& item : ItemList)
    if (item) item->Clear();
}

}  // namespace Pantrovia::Menu
