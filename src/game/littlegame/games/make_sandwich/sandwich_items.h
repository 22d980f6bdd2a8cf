#pragma once
// The sandwich game's things: an ingredient's model (`IngredientItem`), a stack of copies lying on one
// cell of the option grid (`IngredientItemList`), a sandwich of layers (`SandwichItem`: the one built on
// the plate and the one shown in the bubble), and the scene's two pools, of layer copies and of the
// sparkle that shows a new ingredient on offer.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/core/singleton/singleton.h"
#include "game/littlegame/games/food_drag/food_drag.h"
#include "game/littlegame/games/make_sandwich/sandwich_data.h"

namespace clay::render {
class Material;
}

namespace Pantrovia::LittleGame::MakeSandwich {

class IngredientItem : public clay::Component {
 public:
  static constexpr float kTranslucent = 0.4f;
  static constexpr float kSmaller = 0.8f, kBigger = 1.1f, kResizeSeconds = 0.1f;
  /// Popping into view on the plate: up to this in the first time, back in the second.
  static constexpr float kPop = 1.45f, kPopUp = 0.15f, kPopDown = 0.05f;

  IngredientType Type = IngredientType::白面包;
  /// Half its thickness, by which the bubble's column is stacked.
  float HalfHeight = 0.02f;

  void Awake() override;

  void Hide();
  void Show();
  void SetTranslucent();
  void SetNormal();
  void GoSmaller();
  void GoBigger();
  void GoNormal();
  void ShowFromBig();
  /// Home to where it woke: at once (`isSnap`) or in 0.3 s; then `callback`.
  void MoveBack(bool isSnap, std::function<void()> callback);
  /// Opaque again, back under the parent it woke under, its local placement reset.
  void ResetItem();
  glm::vec3 HomePosition() const { return _oriPosition; }
  float Opacity() const;

 private:
  void SetAlpha(float alpha);
  void Resize(float to);

  std::shared_ptr<clay::render::Material> _mat;
  glm::vec3 _oriPosition{0};
  clay::Ref<clay::Transform> _oriParent;

 public:
  BOOST_DESCRIBE_CLASS(IngredientItem, (clay::Component), (Type, HalfHeight), (), ())
};

/// The copies of one ingredient lying on its cell; one of them is offered for dragging at a time.
struct IngredientItemList {
  std::vector<clay::Ref<IngredientItem>> IngredientList;
  int _currentIndex = 0;

  /// The offered copy is used: the next is offered; once all are used they all lie there again.
  void UseOne();
  /// Every copy shown, the first offered.
  void Reset();
  void Hide();
  IngredientItem* GetFirstUsable() const;
};
BOOST_DESCRIBE_STRUCT(IngredientItemList, (), (IngredientList))

class SandwichItem : public clay::Component {
 public:
  /// Layers on the plate stand this far apart.
  static constexpr float kIngredientDis = 0.035f;
  /// The bubble's column is this many times the plate's size, on this layer.
  static constexpr float kInUIScale = 500;
  int UILayer = 10;

  void Awake() override;
  void SetSandwich(const std::vector<IngredientType>& typeList, bool isInUI);
  void ShowTarget(int index);
  void Hide();
  void ResetItem();
  const std::vector<clay::Ref<IngredientItem>>& Layers() const { return IngredientItemList; }

 private:
  std::vector<clay::Ref<IngredientItem>> IngredientItemList;
  clay::Ref<clay::Transform> SandwithTransform;

 public:
  BOOST_DESCRIBE_CLASS(SandwichItem, (clay::Component), (UILayer), (), ())
};

class IngredientPool : public Singleton<IngredientPool> {
 public:
  /// One template for each ingredient type.
  std::vector<clay::Ref<IngredientItem>> OriIngredientList;

  IngredientItem* GetItem(IngredientType type);
  void RecycleItem(IngredientItem* item);
  int Pooled() const { return int(_ingredientItemPool.size()); }

 private:
  std::vector<clay::Ref<IngredientItem>> _ingredientItemPool;

 public:
  BOOST_DESCRIBE_CLASS(IngredientPool, (clay::Component), (OriIngredientList), (), ())
};

class IngredientAppearEffectPool : public Singleton<IngredientAppearEffectPool> {
 public:
  clay::Ref<clay::Object> OriAppearEffect;

  void ShowApearEffect(clay::Transform& targetPoint);
  void RecycleEffect(clay::Transform& effect);

 private:
  FoodEffects _appearEffectPool;

 public:
  BOOST_DESCRIBE_CLASS(IngredientAppearEffectPool, (clay::Component), (OriAppearEffect), (), ())
};

}  // namespace Pantrovia::LittleGame::MakeSandwich
