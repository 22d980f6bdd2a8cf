#pragma once
// The tutorials' pointer: a dark overlay with a rectangular hole over the one thing to touch. Taps outside
// the hole are always blocked; taps inside pass only while the mask is clickable. The hole can pop in from
// large, be anchored at its centre or at an edge so that it grows sideways, tween to a new size and show a
// second layer. GuideManager is the static front; it makes the one controller from its template on use.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia {

enum class GuideMaskType : int32_t { 实边 = 0, 虚边 = 1 };  // solid, dashed edge
BOOST_DESCRIBE_ENUM(GuideMaskType, 实边, 虚边)
enum class GuideMaskScaleType : int32_t { 中间 = 0, 左边 = 1, 右边 = 2 };  // centre, left edge, right edge
BOOST_DESCRIBE_ENUM(GuideMaskScaleType, 中间, 左边, 右边)
enum class BlockSideType : int32_t { 左边 = 0, 右边 = 1, 上面 = 2, 下面 = 3 };
BOOST_DESCRIBE_ENUM(BlockSideType, 左边, 右边, 上面, 下面)

/// One dark panel beside the hole; it follows the hole's size every frame.
class UpdateBlocks : public clay::Component {
 public:
  BlockSideType SideType = BlockSideType::左边;
  GuideMaskScaleType ScaleType = GuideMaskScaleType::中间;
  clay::Ref<clay::RectTransform> TargetMaskRectTransform;
  clay::Ref<clay::RectTransform> RectTrans;
  float LeftLimit = 2000, RightLimit = 2000, UpLimit = 1000, DownLimit = 1000;

  void Update() override;
  /// Places the panel for a hole of size `size` (what Update does with the frame's current size).
  void Follow(glm::vec2 size);

  BOOST_DESCRIBE_CLASS(UpdateBlocks, (clay::Component),
                       (SideType, ScaleType, TargetMaskRectTransform, RectTrans, LeftLimit, RightLimit,
                        UpLimit, DownLimit),
                       (), ())
};

class GuideMaskController : public clay::Component {
 public:
  /// A hole shown from big closes in from this many times its size, over this long.
  static constexpr float kFromBigScale = 15;
  static constexpr float kFromBigSeconds = .3f;

  clay::Ref<clay::Camera> GuideUICamera;
  clay::Ref<clay::Object> MaskObj;
  clay::Ref<clay::Transform> MaskTransform;
  clay::Ref<clay::RectTransform> MaskImgRect;
  clay::Ref<clay::Image> MaskImg;
  std::vector<std::shared_ptr<const clay::Sprite>> MaskSpriteList;
  clay::Ref<clay::Transform> MaskParent, BlockParent;
  std::vector<clay::Ref<UpdateBlocks>> BlocksList;
  clay::Ref<clay::Object> SecondMask;
  /// The second layer's own hole (placed on the screen by SetSecondMaskHole), its frame, and its panel
  /// above, which reaches up to the first hole.
  clay::Ref<clay::RectTransform> SecondHole, SecondFrame;
  clay::Ref<UpdateBlocks> SecondUp;
  /// A tapping hand, shown in the hole whenever the hole lets touches through (in the second hole while
  /// the second layer shows).
  clay::Ref<clay::RectTransform> Hand;

  void Awake() override;

  void SetMask(glm::vec2 screenPos, float width, float height, GuideMaskScaleType type, bool isShowFromBig,
               GuideMaskType maskType);
  void SetMaskPos(glm::vec2 screenPos);
  void SetMaskSize(float width, float height);
  void SetScaleType(GuideMaskScaleType type);
  void Scale2Size(glm::vec2 endSize, float duration, std::function<void()> callback);
  void ScaleWidthTo(float endValue, float duration, std::function<void()> callback);
  void ScalHeightTo(float endValue, float duration, std::function<void()> callback);
  void SetMaskClickable(bool canClick);
  void ShowMask(bool isFromBig);
  void HideMask();
  void ShowSecondMask();
  void HideSecondMask();
  /// Where the second layer's hole stands: `screenPos` in pixels, its size in the mask's canvas units.
  void SetSecondMaskHole(glm::vec2 screenPos, float width, float height);
  void LateUpdate() override;

  bool IsClickable() const { return _canClick; }
  /// Whether the hole's frame catches taps now (blocks them).
  bool IsFrameBlocking() const { return MaskImg && MaskImg->raycastTarget; }

 private:
  GuideMaskScaleType _scaleType = GuideMaskScaleType::中间;
  glm::vec2 _screenPos{0};
  float _width = 0, _height = 0;
  bool _isShowFromBig = false;
  bool _canClick = true;
  bool _pendingApply = false;
  glm::vec2 _secondScreenPos{0};
  /// Places the second hole over its screen point again (the first hole, its parent, may have moved).
  void PlaceSecondHole();
  /// Puts the hand in the hole that takes the next touch, or hides it.
  void PlaceHand();

 public:
  BOOST_DESCRIBE_CLASS(GuideMaskController, (clay::Component),
                       (GuideUICamera, MaskObj, MaskTransform, MaskImgRect, MaskImg, MaskSpriteList,
                        MaskParent, BlockParent, BlocksList, SecondMask, SecondHole, SecondFrame, SecondUp,
                        Hand),
                       (), ())
};

/// The static front every tutorial calls; each call but Destroy makes the controller when there is none.
class GuideManager {
 public:
  static void SetMask(glm::vec2 screenPos, float width, float height, GuideMaskScaleType type,
                      bool isShowFromBig, GuideMaskType maskType);
  static void SetMaskPos(glm::vec2 screenPos);
  static void SetMaskSize(float width, float height);
  static void SetScaleType(GuideMaskScaleType type);
  static void Scale2Size(glm::vec2 endSize, float duration, std::function<void()> callback = {});
  static void ScaleWidthTo(float endValue, float duration, std::function<void()> callback = {});
  static void ScalHeightTo(float endValue, float duration, std::function<void()> callback = {});
  static void SetMaskClickable(bool canClick);
  static void ShowMask(bool isFromBig);
  static void HideMask();
  static void ShowSecondMask();
  static void HideSecondMask();
  static void SetSecondMaskHole(glm::vec2 screenPos, float width, float height);
  static void Destroy();
  /// The live controller, or null (tests and the driver).
  static GuideMaskController* Current();

 private:
  static GuideMaskController* Controller();
};

}  // namespace Pantrovia
