#pragma once
// The tile panels that show cleaning as live camera views: the hired cleaner's split screen (tiles fly
// in one after another while a bar fills) and the settlement's cleaning page (done tasks in colour,
// undone ones grey), with the settlement's own rig of spot cameras.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/asset_box.h"
#include "engine/ui/rect_transform.h"

namespace clay::render {
class Material;
class RenderTexture;
}  // namespace clay::render

namespace Pantrovia::Clean {

class CleanerAnimControl;

/// The tiles of one layout: child 0 of each is the view (a raw image or a mesh), child 1 gives its size.
struct TileLayout {
  static std::vector<glm::vec2> Sizes(clay::Transform& layout, int count);
  /// Gives tile i a copy of `material` (named with i appended) and returns the copies.
  static std::vector<std::shared_ptr<clay::render::Material>> Dress(
      clay::Transform& layout, int count, const std::shared_ptr<clay::render::Material>& done,
      const std::shared_ptr<clay::render::Material>& grey, int doneCount);
  static void SetTexture(clay::Transform& layout, int index, std::shared_ptr<clay::render::RenderTexture> rt);
};

class CleanerSplitScreenControl : public clay::Component {
 public:
  /// The layouts for 2, 3 and 5 tiles.
  std::vector<clay::Ref<clay::Transform>> ParentTransform;
  std::shared_ptr<clay::render::Material> ShowAnimMat;
  clay::Ref<clay::RectTransform> ProgressBar;
  float ProgressWidth = 940;

  void Awake() override;
  void OnEnable() override;
  void Init(int Count);
  void Show(float duration);
  void SetOutOfScreen();

  int ShowCount() const { return _showCount; }
  clay::Transform* Layout() const { return _layout.Get(); }

 private:
  clay::Ref<clay::Transform> _layout;
  std::vector<std::shared_ptr<clay::render::Material>> _matList;
  std::vector<glm::vec2> _sizeList;
  int _showCount = 0;
  bool _camerasReady = false;

 public:
  BOOST_DESCRIBE_CLASS(CleanerSplitScreenControl, (clay::Component),
                       (ParentTransform, ShowAnimMat, ProgressBar), (), (_showCount))
};

class CleanSettlementSplitScreenCameraControl : public clay::Component {
 public:
  std::vector<clay::Ref<clay::Transform>> CleanAnimItemList1, CleanAnimItemList2, CleanAnimItemList3,
      CleanAnimItemList5;

  void Init(const std::vector<glm::vec2>& sizes);
  void Destory();
  const std::vector<std::shared_ptr<clay::render::RenderTexture>>& CleanerRTList() const { return _rtList; }

 private:
  std::vector<clay::Ref<clay::Camera>> _cleanerCamList;
  std::vector<std::shared_ptr<clay::render::RenderTexture>> _rtList;
  std::vector<clay::Ref<clay::Transform>> _itemList;

 public:
  BOOST_DESCRIBE_CLASS(CleanSettlementSplitScreenCameraControl, (clay::Component),
                       (CleanAnimItemList1, CleanAnimItemList2, CleanAnimItemList3, CleanAnimItemList5), (),
                       ())
};

class CleanSettlementPanelControl : public clay::Component {
 public:
  /// The layouts for 2, 3, 5 and 1 tiles.
  std::vector<clay::Ref<clay::Transform>> ParentTransform;
  std::shared_ptr<clay::render::Material> ShowAnimMat;
  std::shared_ptr<clay::render::Material> GrayMat;
  /// The camera rig template, by asset path.
  std::string SplitScreenCamsCtrlObj;

  void Show(int totalCount, int finishCount);
  void Hide();

  CleanSettlementSplitScreenCameraControl* Rig() const { return _splitCamControl.Get(); }
  const std::vector<std::shared_ptr<clay::render::Material>>& Materials() const { return _matList; }

 private:
  clay::Ref<CleanSettlementSplitScreenCameraControl> _splitCamControl;
  std::vector<std::shared_ptr<clay::render::Material>> _matList;
  std::vector<glm::vec2> _sizeList;
  clay::Ref<clay::Transform> _layout;
  int _showCount = 0;
  bool _isInit = false;

 public:
  BOOST_DESCRIBE_CLASS(CleanSettlementPanelControl, (clay::Component),
                       (ParentTransform, ShowAnimMat, GrayMat, SplitScreenCamsCtrlObj), (), (_showCount))
};

}  // namespace Pantrovia::Clean
