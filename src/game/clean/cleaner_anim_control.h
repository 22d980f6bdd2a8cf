#pragma once
// The hired cleaner: one arrives at the door and greets, then a cleaner at work on each task's spot is
// filmed by the spot's own camera into a render texture, which the split screen shows as live tiles.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton/singleton.h"

namespace clay::render {
class RenderTexture;
}

namespace Pantrovia::Clean {

/// Render textures for the cameras of the spots in use, one per tile size; kept while the owner lives.
std::vector<std::shared_ptr<clay::render::RenderTexture>> MakeSpotTextures(
    const std::vector<clay::Ref<clay::Transform>>& spots, const std::vector<glm::vec2>& sizes,
    std::vector<clay::Ref<clay::Camera>>& cameras);

class CleanerAnimControl : public Singleton<CleanerAnimControl> {
 public:
  std::vector<clay::Ref<clay::Transform>> CleanAnimItemList2, CleanAnimItemList3, CleanAnimItemList5;
  clay::Ref<clay::Animator> CleanerAtTheDoor;
  /// Where the restaurant camera watches the arrival from when its pose store has no door pose.
  clay::Ref<clay::Transform> DoorCameraPoint;

  void Start() override;

  void ShowCleaner(std::function<void()> callback);
  void InitCleanAnim(const std::vector<glm::vec2>& sizes);
  void Show();
  void Hide();
  void Destory();

  const std::vector<std::shared_ptr<clay::render::RenderTexture>>& CleanerRTList() const { return _rtList; }
  bool IsInit() const { return _isInit; }

 private:
  std::vector<clay::Ref<clay::Animator>> _cleanerAnimList, _cleanerToolAnimList;
  std::vector<clay::Ref<clay::Camera>> _cleanerCamList;
  std::vector<std::shared_ptr<clay::render::RenderTexture>> _rtList;
  std::vector<clay::Ref<clay::Transform>> _itemList;
  int _showCount = 0;
  bool _isInit = false;

 public:
  BOOST_DESCRIBE_CLASS(CleanerAnimControl, (clay::Component),
                       (CleanAnimItemList2, CleanAnimItemList3, CleanAnimItemList5, CleanerAtTheDoor,
                        DoorCameraPoint),
                       (), (_showCount, _isInit))
};

}  // namespace Pantrovia::Clean
