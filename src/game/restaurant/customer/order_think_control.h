#pragma once
// A thought bubble over a customer: the order bubble shows the dish wanted, the face bubble a laughing,
// neutral or angry face (with the dish beside it in a reaction). It can be tapped and shaken.
// OrderThinkManager makes them and holds the faces.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/flow/owned_callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "game/foundation/ui/shake_hint.h"
#include "game/restaurant/customer/customer_types.h"

namespace Pantrovia {

class OrderThinkControl : public clay::Component, public clay::IPointerClickHandler {
 public:
  /// Dish pictures are drawn at double size, so the bubbles show them at this scale.
  static constexpr float kFoodScale = .3f;

  clay::Ref<clay::Image> IconImage;
  clay::Ref<clay::Image> TempImage;
  clay::Ref<Pantrovia::ShakeHint> ShakeHint;

  void SetFaceImage(std::shared_ptr<const clay::Sprite> sprite);
  void SetFoodImage(std::shared_ptr<const clay::Sprite> sprite);
  void SetTempImage(std::shared_ptr<const clay::Sprite> sprite);
  void SetClickCallback(clay::OwnedCallback<> action) { _clickCallback = std::move(action); }
  void StarShakeThinkControl();
  void StopShakeThinkControl();

  void OnPointerClick(clay::PointerEventData&) override;

 private:
  static void Show(clay::Image* image, std::shared_ptr<const clay::Sprite> sprite, float scale);
  clay::OwnedCallback<> _clickCallback;

 public:
  BOOST_DESCRIBE_CLASS(OrderThinkControl, (clay::Component), (IconImage, TempImage, ShakeHint), (), ())
};

class OrderThinkManager : public clay::Component {
 public:
  std::shared_ptr<const clay::Sprite> VeryHappySprite;
  std::shared_ptr<const clay::Sprite> NormalSprite;
  std::shared_ptr<const clay::Sprite> AngrySprite;
  /// Template asset paths of the face bubble and the order bubble.
  std::string ThinkCtrlFace = "气泡/表情气泡";
  std::string ThinkCtrlFood = "气泡/点单气泡";
  /// The faces a manager without its own pictures shows.
  static constexpr const char* kFaceSprites[3] = {"气泡/ui/face_laugh", "气泡/ui/face_plain",
                                                  "气泡/ui/face_angry"};

  OrderThinkControl* OnCreatThinkCtrlFace();
  OrderThinkControl* OnCreatThinkCtrlFood();
  void SetFaceCtrlState(OrderThinkControl* faceCtrl, ThinkFaceState state);
  void SetFoodCtrlState(OrderThinkControl* foodCtrl, std::shared_ptr<const clay::Sprite> sprite);

 private:
  OrderThinkControl* Create(const std::string& tpl);

 public:
  BOOST_DESCRIBE_CLASS(OrderThinkManager, (clay::Component),
                       (VeryHappySprite, NormalSprite, AngrySprite, ThinkCtrlFace, ThinkCtrlFood), (), ())
};

}  // namespace Pantrovia
