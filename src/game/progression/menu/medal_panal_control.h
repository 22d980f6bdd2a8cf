#pragma once
// The star medals: one slot per star level, the medal in colour once earned and greyed with a lock
// before. When a medal was won since the last menu the panel opens by itself and presents the newest one
// with a pop and an effect.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/asset_box.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace clay::render {
class Material;
}

namespace Pantrovia::Menu {

class MedalRoundItem : public clay::Component {
 public:
  clay::Ref<clay::Transform> MedalParent;
  clay::Ref<clay::Object> Lock;
  clay::Ref<clay::Object> Line;
  std::shared_ptr<clay::render::Material> GrayMat;
  clay::Ref<clay::Object> MedalShowEffect;

  void ShowMedal(RestaurantType restaurantType, clay::Object* medal, bool isGet, bool isShowNew);
  void NewShow();
  void Clear();
  void OnDisable() override;

  bool IsShowNew() const { return _isShowNew; }
  bool IsGrey() const;
  clay::Object* Medal() const { return _currentMedal.Get(); }

 private:
  clay::Ref<clay::Object> _currentMedal;
  std::shared_ptr<clay::render::Material> _oriMaterial;
  bool _isShowNew = false;

 public:
  BOOST_DESCRIBE_CLASS(MedalRoundItem, (clay::Component), (MedalParent, Lock, Line, GrayMat, MedalShowEffect),
                       (), (_isShowNew))
};

class MedalPanalControl : public clay::Component {
 public:
  std::vector<clay::Ref<MedalRoundItem>> ItemList;
  clay::Ref<clay::Image> MaskImage;
  clay::Ref<clay::RectTransform> PanelTransform;
  clay::Ref<CommonUIButtonBase> CloseBtn;

  void Awake() override;

  void SetInitData(glm::vec3 origin, std::function<void()> closeCallback, RestaurantType restaurantType,
                   int count, bool isShowNew);
  void Show();
  void Hide() { OnClickClose(); }
  void OnClickClose();
  void Clear();

  int NewIndex() const { return _newIndex; }
  bool IsOpen() const { return _isOpen; }

 private:
  bool _isInit = false;
  bool _isOpen = false;
  int _newIndex = -1;
  glm::vec3 _oriPos{0};
  glm::vec4 hideColor{0, 0, 0, 0.824f};
  glm::vec4 showColor{0, 0, 0, 0};
  std::function<void()> _closeCallback;

 public:
  BOOST_DESCRIBE_CLASS(MedalPanalControl, (clay::Component), (ItemList, MaskImage, PanelTransform, CloseBtn),
                       (), (_newIndex, _isOpen))
};

}  // namespace Pantrovia::Menu
