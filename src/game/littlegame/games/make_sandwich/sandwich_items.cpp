/*
 * Assembles sandwiches from ingredient models and takes them apart again. A sandwich draws its
 * layers from the scene's pool, which reuses a returned copy before cloning a template, places
 * them as a plate stack or a bubble column, and makes them its children. Hiding works through
 * scale alone, so a layer keeps its index and can be popped into view later. Layers return to the
 * pool only through the sandwich's reset, which has to run before the next one is set, since
 * setting merely clears the list.
 */
#include "game/littlegame/games/make_sandwich/sandwich_items.h"

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::LittleGame::MakeSandwich {

namespace {
void ResetLocal(clay::Transform& t) {
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
}
}  // namespace

// ---- IngredientItem ----

void IngredientItem::Awake() {
  // A world position, taken once: home stays where the item woke even if its parent moves
  // afterwards.
  _oriPosition = GetTransform().Position();
  _oriParent = GetTransform().Parent();
  _mat = ShareFoodMaterial(GetObject());
}

// Zero scale, not deactivation, so anything that sets the scale again, such as ShowFromBig or
// ResetItem, also brings the item back into view.
void IngredientItem::Hide() { GetTransform().SetLocalScale(glm::vec3(0)); }
void IngredientItem::Show() { GetTransform().SetLocalScale(glm::vec3(1)); }

void IngredientItem::SetAlpha(float alpha) {
  if (_mat) SetFoodOpacity(*_mat, alpha);
}
void IngredientItem::SetTranslucent() { SetAlpha(kTranslucent); }
void IngredientItem::SetNormal() { SetAlpha(1); }
float IngredientItem::Opacity() const { return _mat ? _mat->GetFloat("_Alpha", 1) : 1; }

void IngredientItem::Resize(float to) {
  clay::Tween::Scale(GetTransform(), to, kResizeSeconds).SetOwner(this).SetEase(clay::Ease::Linear);
}
void IngredientItem::GoSmaller() { Resize(kSmaller); }
void IngredientItem::GoBigger() { Resize(kBigger); }
void IngredientItem::GoNormal() { Resize(1); }

void IngredientItem::ShowFromBig() {
  // A layer hidden at scale zero has to be at full size before the pop starts.
  GetTransform().SetLocalScale(glm::vec3(1));
  PopFood(*this, GetTransform(), kPop, kPopUp, kPopDown, {});
}

void IngredientItem::MoveBack(bool isSnap, std::function<void()> callback) {
  if (isSnap) {
    // A move still running would otherwise carry the item away from home again.
    clay::Tweens::Kill(&GetTransform());
    GetTransform().SetPosition(_oriPosition);
    if (callback) callback();
    return;
  }
  clay::Transform& t = GetTransform();
  clay::Tweens::Kill(&t);
  clay::Tween::Move(t, _oriPosition, kFoodHomeSeconds)
      .SetOwner(this)
      .SetEase(clay::Ease::Linear)
      .OnComplete(clay::Owned(this, [callback = std::move(callback)] {
        if (callback) callback();
      }));
}

void IngredientItem::ResetItem() {
  SetNormal();
  // Stopped before the placement is reset, or a running tween would write over it.
  clay::Tweens::Kill(&GetTransform());
  if (_oriParent) GetObject().SetParent(&_oriParent->GetObject(), false);
  ResetLocal(GetTransform());
}

// ---- IngredientItemList ----

void IngredientItemList::UseOne() {
  if (IngredientList.empty()) return;
  // With three copies the index goes 0, 1, 2, and the third use makes it 3, which resets it to 0
  // and shows the whole stack.
  ++_currentIndex;
  if (_currentIndex >= int(IngredientList.size())) Reset();
}

void IngredientItemList::Reset() {
  for (auto& copy : IngredientList)
    if (copy) copy->Show();
  _currentIndex = 0;
}

void IngredientItemList::Hide() {
  for (auto& copy : IngredientList)
    if (copy) copy->Hide();
}

IngredientItem* IngredientItemList::GetFirstUsable() const {
  if (_currentIndex < 0 || _currentIndex >= int(IngredientList.size())) return nullptr;
  return IngredientList[size_t(_currentIndex)].Get();
}

// ---- SandwichItem ----

void SandwichItem::Awake() { SandwithTransform = &GetTransform(); }

void SandwichItem::SetSandwich(const std::vector<IngredientType>& typeList, bool isInUI) {
  IngredientItemList.clear();
  clay::Transform& me = GetTransform();
  // A bubble sandwich was left at scale 500, which would distort layers that keep their world size
  // when they become children.
  me.SetLocalScale(glm::vec3(1));
  auto* pool = IngredientPool::Instance();
  if (!pool) return;
  // A type the pool can't supply is skipped without a gap, so indices match typeList only when
  // every type is found.
  for (IngredientType type : typeList)
    if (IngredientItem* layer = pool->GetItem(type)) IngredientItemList.emplace_back(layer);
  if (isInUI) {
    // A column standing on the sandwich's place, then lowered by its height and enlarged, so that it
    // stands centred on the bubble's origin.
    float total = 0;
    glm::vec3 at = me.Position();
    const IngredientItem* previous = nullptr;
    for (auto& layer : IngredientItemList) {
      // Centres are one half height of each neighbour apart: halves of 0.02 and 0.03 put them at
      // 0.02 and 0.07, with total 0.05, half the column's height.
      at += me.Up() * (layer->HalfHeight + (previous ? previous->HalfHeight : 0));
      layer->GetTransform().SetPosition(at);
      total += layer->HalfHeight;
      previous = layer.Get();
    }
    // Raised before the layers are attached, which keep their world places and so sit lower
    // relative to it: 0.02 and 0.07 become -0.03 and 0.02, centred on zero.
    me.SetLocalPosition(me.LocalPosition() + glm::vec3(0, total, 0));
    for (auto& layer : IngredientItemList) {
      layer->GetObject().SetParent(&GetObject(), true);
      layer->GetTransform().SetLocalEulerAngles(glm::vec3(0));
    }
    Utility::ChangeLayer(&GetObject(), UILayer, true);
    // Scaled only after attaching, so the gaps grow along with the layers.
    me.SetLocalScale(glm::vec3(kInUIScale));
    me.SetLocalPosition(glm::vec3(0));
    return;
  }
  glm::vec3 at = me.Position();
  for (size_t i = 0; i < IngredientItemList.size(); ++i) {
    auto& layer = IngredientItemList[i];
    // Even spacing that ignores HalfHeight: the third layer stands 0.07 above the first.
    if (i > 0) at += me.Up() * kIngredientDis;
    layer->GetTransform().SetPosition(at);
    layer->GetObject().SetParent(&GetObject(), true);
    layer->GetTransform().SetLocalEulerAngles(glm::vec3(0));
  }
}

void SandwichItem::ShowTarget(int index) {
  if (index >= 0 && index < int(IngredientItemList.size()) && IngredientItemList[size_t(index)])
    IngredientItemList[size_t(index)]->ShowFromBig();
}

void SandwichItem::Hide() {
  for (auto& layer : IngredientItemList)
    if (layer) layer->Hide();
}

void SandwichItem::ResetItem() {
  auto* pool = IngredientPool::Instance();
  for (auto& layer : IngredientItemList) {
    if (!layer) continue;
    // Undoes the bubble's layer change before pooling, since the same copy may next be used on the
    // plate.
    Utility::ChangeLayer(&layer->GetObject(), 0, true);
    layer->ResetItem();
    if (pool) pool->RecycleItem(layer.Get());
  }
  IngredientItemList.clear();
}

// ---- pools ----

IngredientItem* IngredientPool::GetItem(IngredientType type) {
  for (auto it = _ingredientItemPool.begin(); it != _ingredientItemPool.end(); ++it)
    if (*it && (*it)->Type == type) {
      // Taken before the erase, which invalidates the iterator.
      IngredientItem* found = it->Get();
      _ingredientItemPool.erase(it);
      found->Show();
      return found;
    }
  for (const auto& tpl : OriIngredientList) {
    if (!tpl || tpl->Type != type) continue;
    clay::Object* copy = Utility::InstantiateGO(&tpl->GetObject(), &GetTransform(), true, false);
    if (!copy) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<IngredientItem>();
  }
  return nullptr;
}

// Hand each copy over once per use; duplicates aren't checked, and a second entry would let
// GetItem give the same copy to two places.
void IngredientPool::RecycleItem(IngredientItem* item) {
  if (item) _ingredientItemPool.emplace_back(item);
}

void IngredientAppearEffectPool::ShowApearEffect(clay::Transform& targetPoint) {
  _appearEffectPool.Show(*this, OriAppearEffect.Get(), targetPoint);
}

void IngredientAppearEffectPool::RecycleEffect(clay::Transform& effect) { _appearEffectPool.Recycle(effect); }

}  // namespace Pantrovia::LittleGame::MakeSandwich
