#pragma once
// What every cleaning task shares: its kind, its done callback, its tool and its stains. The base wires
// the tool's signals to the step's operations, brings the tool in, and offers a default eraser (alpha
// wiped pixel by pixel on a copy of the stain picture) with its clean share against CleanRate. The five
// tasks derive from it; the cleaning activity calls Init, then StartClean, and QuitClean when it stops
// early, and destroys the step afterwards. A step reports its completion once.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/asset_box.h"
#include "game/foundation/data/content_kinds.h"
#include "game/foundation/gesture/drag_object_gesture.h"

namespace clay {
namespace render {
class Texture;
}
}  // namespace clay

namespace Pantrovia {
class ObjectPosition;
}

namespace Pantrovia::Clean {

class CleanTool;

class CleanStepControlBase : public clay::Component {
 public:
  using DoneCallback = std::function<void(CleanType)>;

  clay::Ref<CleanTool> StepCleanTool;
  /// The stain picture and the brush shape, by asset path.
  std::string OriStainTexture;
  std::string Brush;
  float BrushSize = 1;
  /// Templates of what the step spreads out (trash, plates), by asset path.
  std::vector<std::string> CleanStuffList;
  float CleanToolCameraDis = 0.6f;
  float CleanRate = 0.35f;
  float CleanStrength = 0.4f;
  /// Where the restaurant camera looks at this task from when its pose store has none for it.
  clay::Ref<clay::Transform> CameraPoint;
  float CameraFieldOfView = 40;

  void Awake() override;

  virtual void Init(CleanType type, DoneCallback doneCleanCallback);
  virtual DragPlane SetCleanToolPlane();
  virtual void GenerateCleanStuff() {}
  virtual void ResetStainMaterial();
  virtual void StartClean();
  virtual void OnHitStain(const clay::RaycastHit& hit);
  virtual void OnHitTrash(clay::Transform& trash);
  virtual void OnCleanToolDown() {}
  virtual void OnCleanToolUp();
  virtual void OnCleanToolDrag(clay::PointerEventData&) {}
  virtual void CleanOneStain() {}
  virtual void CleanOneTrash() {}
  virtual void DoneClean();
  virtual void QuitClean();

  /// The trash follows the tool's tip while it shrinks: six moves, 0.1 s apart.
  clay::Routine TrashMoveToStepTool(clay::Ref<clay::Transform> trash);

  CleanType GetCleanType() const { return _cleanType; }
  /// Erased pixels of all stains against one stain picture (the default eraser's clean share).
  float ErasedShare() const {
    return _allPixelCount > 0 ? float(_currentTransparentPixelCount) / float(_allPixelCount) : 0;
  }
  /// Whether the step has reported (or is about to report) its completion.
  bool IsReported() const { return _isReported; }
  const std::vector<clay::Ref<clay::Transform>>& Stains() const { return _stainList; }

 protected:
  /// Whether the activity has stopped (then nothing is set up).
  static bool ActivityStopped();
  /// Sends the tool out and, 0.5 s later on the real clock, reports the task done (once).
  void FinishStep();
  /// The brush's strength at one of its pixels (0 to 1).
  virtual float BrushAlpha(int x, int y) const;
  ObjectPosition* Snapshots() const;

  CleanType _cleanType = CleanType::擦盘子;
  std::shared_ptr<clay::render::Texture> _stainTexture;
  std::vector<std::shared_ptr<clay::render::Texture>> _stainTexutreList;
  std::vector<clay::Ref<clay::Transform>> _stainList;
  DoneCallback _doneCleanCallback;
  int _allPixelCount = 0;
  int _currentTransparentPixelCount = 0;
  DragPlane _cleanToolPlane;
  bool _isReported = false;

 private:
  // Pixels of each stain copy, kept on this side so a touch does not read the texture back.
  std::vector<std::vector<uint8_t>> _stainPixels;
  std::shared_ptr<clay::render::Texture> _brush;
  clay::Ref<ObjectPosition> _gop;

 public:
  BOOST_DESCRIBE_CLASS(CleanStepControlBase, (clay::Component),
                       (StepCleanTool, OriStainTexture, Brush, BrushSize, CleanStuffList, CleanToolCameraDis,
                        CleanRate, CleanStrength, CameraPoint, CameraFieldOfView),
                       (), (_currentTransparentPixelCount, _allPixelCount, _isReported))
};

}  // namespace Pantrovia::Clean
