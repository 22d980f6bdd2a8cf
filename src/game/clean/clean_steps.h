#pragma once
// The five cleaning tasks, each a step template "清洁/<task>": wash the plates one after another (each
// plate's three stains painted away), wipe the water puddles (each touch shrinks one), scrub the oil
// stains and the window's stains off a painted mask, and sweep the floor (five pieces of trash picked up
// and the stains under them wiped).
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "game/clean/clean_canvas_control.h"
#include "game/clean/clean_step_control_base.h"
#include "game/foundation/paint/paint_manager.h"

namespace clay::render {
class Material;
}

namespace Pantrovia::Clean {

/// What the oil, window and floor tasks share: the stain canvas and its set-up.
class CleanCanvasStepBase : public CleanStepControlBase {
 public:
  /// The stain canvas template, by asset path.
  std::string OriStainCanvas;
  float BrushScale = 2;
  clay::Ref<clay::Transform> WatchStainCamera;

  void Init(CleanType type, DoneCallback doneCleanCallback) override;
  DragPlane SetCleanToolPlane() override;
  void QuitClean() override;
  void OnDestroy() override;

  CleanCanvasControl* Canvas() const { return _canvasControl.Get(); }
  bool IsHit() const { return _isHit; }

 protected:
  /// The stains of this task (and, for the floor, its trash first).
  virtual void CollectStains() {}
  /// After the canvas is ready (0.03 s after Init).
  virtual void OnCanvasReady() {}
  virtual bool UsesScrubSound() const { return true; }
  clay::Routine ScrubSound();
  void DestroyCanvas();
  /// Every stain fades out with a copy of the first stain's material.
  void FadeStains();

  clay::Ref<CleanCanvasControl> _canvasControl;
  bool _isHit = false;

 public:
  BOOST_DESCRIBE_CLASS(CleanCanvasStepBase, (CleanStepControlBase),
                       (OriStainCanvas, BrushScale, WatchStainCamera), (), (_isHit))
};

class CleanOilStepControl : public CleanCanvasStepBase {
 public:
  clay::Ref<clay::Transform> OilStainParent;
  void OnCleanToolUp() override;

 protected:
  void CollectStains() override;

 public:
  BOOST_DESCRIBE_CLASS(CleanOilStepControl, (CleanCanvasStepBase), (OilStainParent), (), ())
};

class CleanWindowStepControl : public CleanCanvasStepBase {
 public:
  clay::Ref<clay::Transform> WindowStainParent;
  void OnCleanToolUp() override;
  DragPlane SetCleanToolPlane() override;

 protected:
  void CollectStains() override;

 public:
  BOOST_DESCRIBE_CLASS(CleanWindowStepControl, (CleanCanvasStepBase), (WindowStainParent), (), ())
};

class CleanFloorStepControl : public CleanCanvasStepBase {
 public:
  std::vector<clay::Ref<clay::Transform>> TrashPointList;
  static constexpr int kTrashCount = 5;

  void OnCleanToolUp() override;
  void CleanOneTrash() override;

  int CleanTrashCount() const { return _cleanTrashCount; }
  bool IsDoneCleanStain() const { return _isDoneCleanStain; }
  const std::vector<clay::Ref<clay::Transform>>& Trash() const { return _trashList; }

 protected:
  void CollectStains() override;
  void OnCanvasReady() override;
  bool UsesScrubSound() const override { return false; }

 private:
  void CheckDone();
  std::vector<clay::Ref<clay::Transform>> _trashList;
  int _cleanTrashCount = 0;
  bool _isDoneCleanStain = false;

 public:
  BOOST_DESCRIBE_CLASS(CleanFloorStepControl, (CleanCanvasStepBase), (TrashPointList), (),
                       (_cleanTrashCount, _isDoneCleanStain))
};

class CleanWaterStepControl : public CleanStepControlBase {
 public:
  clay::Ref<clay::Transform> WaterStainParent;
  int CurrentSoundIndex = 1;

  void Init(CleanType type, DoneCallback doneCleanCallback) override;
  DragPlane SetCleanToolPlane() override;
  void OnCleanToolDown() override;
  void OnCleanToolUp() override;
  /// One touch of a puddle: it shrinks to 70 % (the last one away) unless it is still shrinking.
  void OnTouchPuddle(clay::Transform& puddle);

  int CleanStainCount() const { return _cleanStainCount; }
  int PuddleCount() const { return int(_stainList.size()); }

 private:
  clay::Routine ScrubSound();
  std::vector<std::shared_ptr<clay::render::Material>> _stainMaterialList;
  std::vector<clay::Ref<clay::Transform>> _shrinking;
  int _cleanStainCount = 0;
  bool _isHit = false;

 public:
  BOOST_DESCRIBE_CLASS(CleanWaterStepControl, (CleanStepControlBase), (WaterStainParent, CurrentSoundIndex),
                       (), (_cleanStainCount))
};

class CleanPlateStepControl : public CleanStepControlBase {
 public:
  static constexpr int kMaskSize = 128;
  static constexpr float kTestSeconds = 2;

  std::vector<clay::Ref<clay::Transform>> FromPointList, ToPointList;
  clay::Ref<clay::Transform> CleanPlatePoint;
  /// The stains' material, by asset path.
  std::string OriStainMat;
  /// The stain picture's asset path: only its footprint counts toward a plate's clean share.
  std::string StainPicture;

  void GenerateCleanStuff() override;
  void ResetStainMaterial() override;
  void StartClean() override;
  void OnHitStain(const clay::RaycastHit& hit) override;
  void OnCleanToolDown() override;
  void OnCleanToolDrag(clay::PointerEventData& e) override;
  void OnCleanToolUp() override;
  void OnDestroy() override;

  /// The three masks' white shares added up.
  float PlateShare() const;
  /// Whether the plate in the washing place is clean enough.
  bool TestPlate() const { return PlateShare() >= CleanRate; }
  int CurrentPlateIndex() const { return _currentPlateIndex; }
  int PlateCount() const { return int(_plateList.size()); }
  bool IsPlateReady() const { return _isPlateReady; }
  bool IsDone() const { return _isDone; }
  clay::Object* CurrentPlate() const;

 private:
  void BringPlate();
  void FinishPlate();
  void ScrubIfOverPlate();
  clay::Routine TestRoutine();

  std::vector<clay::Ref<clay::Transform>> _plateList;
  int _currentPlateIndex = 0;
  std::vector<std::unique_ptr<PaintManager>> _painters;
  std::vector<std::shared_ptr<clay::render::Material>> _matList;
  clay::Camera* _eventCamera = nullptr;
  bool _isPlateReady = false;
  bool _isDone = false;
  bool _toolUp = true;
  std::vector<float> _footprint;

 public:
  BOOST_DESCRIBE_CLASS(CleanPlateStepControl, (CleanStepControlBase),
                       (FromPointList, ToPointList, CleanPlatePoint, OriStainMat, StainPicture), (),
                       (_currentPlateIndex, _isPlateReady, _isDone))
};

}  // namespace Pantrovia::Clean
