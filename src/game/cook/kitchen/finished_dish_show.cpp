/*
 * Presents a finished dish on a panel and later stands it on a serving point. ShowFinalDish moves
 * the dish to the UI layer, turns it and starts one timer, whose end hides the effects and passes
 * the dish to the callback. AddDish undoes what the show and the flight left on the dish (layer,
 * scale, pose) and fills the serving points in list order.
 */
#include "game/cook/kitchen/finished_dish_show.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"

namespace Pantrovia::Cook {
namespace {
constexpr int kUILayer = 5;
constexpr float kTurnSeconds = 2, kTurnDelay = 0.3f;
// A plate's effect sits a little lower and nearer than a bowl's.
constexpr glm::vec3 kPlateEffect{0, -0.061f, -0.018f};
constexpr glm::vec3 kDrinkOffset{-0.18f, 0, 0.15f};

// Walks the whole subtree, since setting the layer of a parent alone would leave its children on
// the old one.
void SetLayer(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayer(o.Child(i), layer);
}
}  // namespace

void ShowFinishedDishControl::ShowFinalDish(FinishedDishBase* dish, bool isBad,
                                            std::function<void(FinishedDishBase*)> callback) {
  if (!dish) return;
  // A dish still being presented is hidden, and its callback is replaced below without having run.
  if (_currentShowDish) _currentShowDish->SetActive(false);
  _callback = std::move(callback);
  _currentShowDish = &dish->GetObject();
  SetLayer(dish->GetObject(), kUILayer);
  if (ShowPanel) ShowPanel->SetActive(true);
  clay::Object* effect = (isBad ? BadEffect : GoodEffect).Get();
  if (effect) {
    effect->GetTransform().SetLocalPosition(dish->DishContainerType == ContainerType::碗 ? glm::vec3(0)
                                                                                         : kPlateEffect);
    effect->SetActive(true);
  }
  AudioPlayManager::PlayEffectSound(isBad ? AudioKeys::Effect::CTXS13012 : AudioKeys::Effect::CTXS13013);
  // One full turn is added to the present rotation. It ends after 2.3 s (0.3 + 2), just before the
  // 2.5 s show does.
  clay::Tween::LocalRotate(dish->GetTransform(), {0, 360, 0}, kTurnSeconds, clay::RotateMode::LocalAxisAdd)
      .SetEase(clay::Ease::Linear)
      .SetDelay(kTurnDelay);
  clay::Ref<FinishedDishBase> shown(dish);
  // Without this the timer of an earlier show would close the new one too soon.
  _end.Kill();
  _end = clay::DelayedCall(
      this, kShowSeconds,
      [this, shown] {
        for (auto* e : {GoodEffect.Get(), BadEffect.Get()})
          if (e) e->SetActive(false);
        _currentShowDish = nullptr;
        auto callback = std::move(_callback);
        _callback = nullptr;
        // If the dish was destroyed during the show, the callback is skipped but the panel still
        // closes.
        if (callback && shown) callback(shown.Get());
        if (ShowPanel) ShowPanel->SetActive(false);
      },
      true);
}

// Ends the show early and drops the callback unrun, so whatever should follow the show does not
// happen. The dish itself is left as it is.
void ShowFinishedDishControl::StopShowDish() {
  _end.Kill();
  for (auto* e : {GoodEffect.Get(), BadEffect.Get()})
    if (e) e->SetActive(false);
  _callback = nullptr;
  _currentShowDish = nullptr;
  if (ShowPanel) ShowPanel->SetActive(false);
}

void ShowFinishedDishControl::Destroy() { clay::Object::Destroy(&GetObject()); }

void FinishedDishManager::AddDish(FinishedDishBase* dish) {
  if (!dish) return;
  size_t n = FinishedDishList.size();
  // The next free point is the one at the list's size: with two points, dishes 1 and 2 are taken,
  // and a third is logged and left unchanged.
  if (n >= FinishedDishParentList.size() || !FinishedDishParentList[n]) {
    clay::LogError("出餐口已满: the pass has {} serving points and cannot take dish {}",
                   FinishedDishParentList.size(), n + 1);
    return;
  }
  clay::Transform& point = *FinishedDishParentList[n];
  dish->GetObject().SetParent(&point.GetObject(), false);
  dish->GetTransform().SetLocalPosition({0, 0, 0});
  dish->GetTransform().SetLocalEulerAngles({0, 0, 0});
  dish->GetTransform().SetLocalScale({1, 1, 1});
  dish->ShowShadow();
  std::shared_ptr<clay::Object> drinkTemplate;
  if (dish->IsGetDrink) {
    auto* kitchen = CookManager::Current();
    drinkTemplate =
        !DrinkTemplate.empty()
            ? clay::Resources::Load<clay::Object>(DrinkTemplate)
            : ResourcesLoader::LoadDrink(kitchen ? kitchen->RestaurantType : Pantrovia::RestaurantType::西式);
  }
  if (dish->IsGetDrink)
    if (auto tmpl = drinkTemplate) {
      // The drink hangs on the serving point, not on the dish, so the layer change below does not
      // reach it.
      clay::Object* drink = clay::Object::Instantiate(*tmpl, &point.GetObject());
      drink->GetTransform().SetLocalPosition(kDrinkOffset);
      dish->Drink = &drink->GetTransform();
    }
  // Takes the dish and its children off the UI layer that the show put them on.
  SetLayer(dish->GetObject(), 0);
  dish->GetObject().SetActive(true);
  FinishedDishList.emplace_back(dish);
}

std::vector<FinishedDishBase*> FinishedDishManager::Dishes() const {
  std::vector<FinishedDishBase*> out;
  for (auto& d : FinishedDishList)
    if (d) out.push_back(d.Get());
  return out;
}

}  // namespace Pantrovia::Cook
