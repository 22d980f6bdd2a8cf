/*
 * Implements the five tasks on top of the step base. Oil, window and floor wipe a separate canvas
 * object and read its GetTransparency when the tool is released; the floor also needs its trash
 * picked up. Water shrinks and fades puddles touch by touch. Plates fly in one at a time, have up
 * to three stains painted away through masks, and fly off again. In each task _isReported closes
 * the step to further input once FinishStep has run, and the scrub and test coroutines are stopped
 * by name.
 */
#include "game/clean/clean_steps.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "framework/core/log/ulog.h"
#include "game/clean/clean_day.h"
#include "game/clean/clean_tool.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/paint/paint_manager.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Clean {

using Tovaro::ULog;

namespace {

constexpr int kWaterLayer = 4;
constexpr int kStainLayer = 15;
constexpr int kIgnoreRaycastLayer = 2;

// A level plane at the tool's present height, so dragging moves it sideways but not up or down.
// Without a tool it passes through the origin.
DragPlane HorizontalThrough(const clay::Ref<CleanTool>& tool) {
  return {{0, 1, 0}, tool ? tool->GetTransform().Position() : glm::vec3(0)};
}

std::vector<clay::Ref<clay::Transform>> Children(const clay::Ref<clay::Transform>& parent) {
  std::vector<clay::Ref<clay::Transform>> out;
  if (!parent) return out;
  auto& o = parent->GetObject();
  for (size_t i = 0; i < o.ChildCount(); ++i) out.emplace_back(&o.Child(i).GetTransform());
  return out;
}

}  // namespace

// ---- the stain-canvas tasks ----

void CleanCanvasStepBase::Init(CleanType type, DoneCallback doneCleanCallback) {
  // The base Init is not called: GenerateCleanStuff and ResetStainMaterial do not run, and the
  // canvas takes the place of the pixel eraser.
  if (ActivityStopped()) return;
  _cleanType = type;
  _doneCleanCallback = std::move(doneCleanCallback);
  if (WatchStainCamera)
    if (auto* main = CleanDay::MainCamera()) WatchStainCamera->SetPosition(main->GetTransform().Position());
  CollectStains();
  if (auto canvasTemplate =
          OriStainCanvas.empty() ? nullptr : clay::Resources::Load<clay::Object>(OriStainCanvas)) {
    clay::Object* canvas = clay::Object::Instantiate(*canvasTemplate);
    // The canvas is laid out in the step's own space: it stands where the step stands.
    canvas->GetTransform().SetPosition(GetTransform().Position());
    canvas->GetTransform().SetRotation(GetTransform().Rotation());
    _canvasControl = canvas->GetComponent<CleanCanvasControl>();
    if (_canvasControl) _canvasControl->BrushScale = BrushScale;
  }
  clay::DelayedCall(
      this, 0.03f,
      [this] {
        // Cleaning may have stopped during the short delay, so the test is made again.
        if (ActivityStopped()) return;
        // The order matters: stains get their layer first, then OnCanvasReady may override it, as
        // the floor does, and only then is the canvas initialised.
        for (auto& stain : _stainList)
          if (stain) Utility::ChangeLayer(&stain->GetObject(), kStainLayer, true);
        OnCanvasReady();
        if (_canvasControl) _canvasControl->Init();
      },
      true);
  if (!StepCleanTool) return;
  StepCleanTool->_hitStainCallback = clay::Owned(this, [this](glm::vec2 screen) {
    // The tool can still report hits while it leaves, so painting ends as soon as the step is
    // reported.
    if (_isReported) return;
    if (_canvasControl) _canvasControl->Paint(screen);
    _isHit = true;
  });
  if (UsesScrubSound()) {
    StepCleanTool->_notHitCallback = clay::Owned(this, [this] { _isHit = false; });
    StepCleanTool->SetCallbacks(clay::Owned(this, [this] { StartCoroutine(ScrubSound(), "ScrubSound"); }),
                                nullptr, clay::Owned(this, [this] { OnCleanToolUp(); }));
  } else {
    StepCleanTool->_hitTrashCallback =
        clay::Owned(this, [this](clay::Transform& trash) { OnHitTrash(trash); });
    StepCleanTool->SetCallbacks(nullptr, nullptr, clay::Owned(this, [this] { OnCleanToolUp(); }));
  }
}

DragPlane CleanCanvasStepBase::SetCleanToolPlane() {
  return _cleanToolPlane = HorizontalThrough(StepCleanTool);
}

// Loops without end, so the tool-up handler has to stop it by name. While _isHit holds, it waits
// out one sound before starting the next; the 0.05 s minimum keeps a zero length from looping
// without a pause.
clay::Routine CleanCanvasStepBase::ScrubSound() {
  while (true) {
    if (_isHit) {
      float length = AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS19008);
      co_await clay::Seconds(std::max(length, 0.05f));
    } else {
      co_await clay::NextFrame();
    }
  }
}

void CleanCanvasStepBase::FadeStains() {
  if (!_canvasControl || !_canvasControl->StainPanel) return;
  if (auto* r = _canvasControl->StainPanel->GetComponent<clay::MeshRenderer>()) {
    // Works on a copy, so other users of the panel's material do not fade with it. Alpha blending
    // is set because the fade changes only the colour's alpha. It lasts 0.5 s, the same time after
    // which the callers destroy the canvas.
    auto material = std::make_shared<clay::render::Material>(r->GetMaterial());
    material->SetBlend(clay::render::BlendMode::Alpha);
    r->SetSharedMaterial(material);
    glm::vec4 c = material->GetColor("_Color");
    clay::Tween::MaterialColor(&_canvasControl->GetObject(), material, "_Color", {c.x, c.y, c.z, 0}, 0.5f);
  }
}

void CleanCanvasStepBase::DestroyCanvas() {
  if (_canvasControl) clay::Object::Destroy(&_canvasControl->GetObject());
  _canvasControl = nullptr;
}

void CleanCanvasStepBase::QuitClean() {
  CleanStepControlBase::QuitClean();
  DestroyCanvas();
}

// The canvas was instantiated without a parent, so destroying the step would not take it along.
void CleanCanvasStepBase::OnDestroy() { DestroyCanvas(); }

void CleanOilStepControl::CollectStains() { _stainList = Children(OilStainParent); }

void CleanOilStepControl::OnCleanToolUp() {
  StopCoroutine("ScrubSound");
  _isHit = false;
  if (_isReported || !_canvasControl) return;
  // Checked on release only, so the player can wipe past the limit within one drag. With a
  // CleanRate of 0.35, a result of 0.34 leaves the step open and 0.35 ends it.
  if (_canvasControl->GetTransparency() < CleanRate) return;
  FadeStains();
  clay::Object::Destroy(&_canvasControl->GetObject(), 0.5f);
  // Dropping the reference keeps DestroyCanvas, called from QuitClean or OnDestroy, from removing
  // the canvas before its fade has ended.
  _canvasControl = nullptr;
  FinishStep();
}

void CleanWindowStepControl::CollectStains() { _stainList = Children(WindowStainParent); }

DragPlane CleanWindowStepControl::SetCleanToolPlane() {
  // The tool slides along the pane: the plane faces against the stain parent's forward axis and
  // passes through the tool. Without a parent the normal is the negative z axis.
  glm::vec3 normal = WindowStainParent ? -WindowStainParent->Forward() : glm::vec3(0, 0, -1);
  return _cleanToolPlane = {normal, StepCleanTool ? StepCleanTool->GetTransform().Position() : glm::vec3(0)};
}

void CleanWindowStepControl::OnCleanToolUp() {
  StopCoroutine("ScrubSound");
  _isHit = false;
  if (_isReported || !_canvasControl) return;
  if (_canvasControl->GetTransparency() < CleanRate) return;
  FadeStains();
  // The delay leaves time for FadeStains, and clearing the reference afterwards hands the canvas's
  // end over to this delayed call.
  clay::Object::Destroy(&_canvasControl->GetObject(), 0.5f);
  _canvasControl = nullptr;
  FinishStep();
}

// ---- the floor ----

void CleanFloorStepControl::CollectStains() {
  // Point indices are shuffled, then piece i takes the point at spots[i], so no two pieces share
  // an entry. With spots 3, 0, 4, 1, 2 the first template lands on point 3 and the second on point
  // 0. The shortest of kTrashCount, templates and points sets how many are tried.
  std::vector<int> spots;
  for (size_t i = 0; i < TrashPointList.size(); ++i) spots.push_back(int(i));
  Utility::OutOfOrder(spots);
  _trashList.clear();
  _stainList.clear();
  for (int i = 0; i < kTrashCount && size_t(i) < CleanStuffList.size() && size_t(i) < spots.size(); ++i) {
    auto& spot = *TrashPointList[spots[i]];
    auto trashTemplate = clay::Resources::Load<clay::Object>(CleanStuffList[i]);
    // A template that fails to load adds nothing to _trashList, and since CheckDone compares with
    // that list's size, it is not waited for.
    if (!trashTemplate) continue;
    clay::Object* piece = clay::Object::Instantiate(*trashTemplate, &GetObject());
    auto& t = piece->GetTransform();
    t.SetPosition(spot.Position());
    // Pieces without this word in their name get a random turn about y; their x and z angles are
    // kept.
    if (piece->Name().find("纸团") == std::string::npos) {
      glm::vec3 e = t.EulerAngles();
      t.SetEulerAngles({e.x, clay::Random::Range(0.f, 360.f), e.z});
    }
    _trashList.emplace_back(&t);
    // The children of such a piece are registered as stains, while the piece itself still counts
    // as trash.
    if (piece->Name().find("污渍") != std::string::npos)
      for (size_t c = 0; c < piece->ChildCount(); ++c)
        _stainList.emplace_back(&piece->Child(c).GetTransform());
  }
}

void CleanFloorStepControl::OnCanvasReady() {
  // This recursive change must come before the loop below, or it would overwrite layer 0 on the
  // marks. It also replaces the stain layer that Init has just set.
  for (auto& trash : _trashList)
    if (trash) Utility::ChangeLayer(&trash->GetObject(), kWaterLayer, true);
  // The floor's stain marks lie under the trash: their colliders are what the tool wipes.
  for (auto& trash : _trashList) {
    if (!trash) continue;
    auto& o = trash->GetObject();
    for (size_t c = 0; c < o.ChildCount(); ++c)
      if (o.Child(c).Name().find("污渍") != std::string::npos) o.Child(c).SetLayer(0);
  }
}

void CleanFloorStepControl::CleanOneTrash() {
  ++_cleanTrashCount;
  CheckDone();
}

void CleanFloorStepControl::OnCleanToolUp() {
  if (_isReported) return;
  // The wiping half is settled once: the marks are destroyed, the canvas fades and
  // _isDoneCleanStain stays true, so later releases only reach CheckDone.
  if (!_isDoneCleanStain && _canvasControl && _canvasControl->GetTransparency() >= CleanRate) {
    for (auto& stain : _stainList)
      if (stain) clay::Object::Destroy(&stain->GetObject());
    _stainList.clear();
    FadeStains();
    clay::Object::Destroy(&_canvasControl->GetObject(), 0.5f);
    _canvasControl = nullptr;
    _isDoneCleanStain = true;
  }
  CheckDone();
}

void CleanFloorStepControl::CheckDone() {
  // Stains and trash may be finished in either order. CleanOneTrash calls this too, so if the
  // stains are already done, the last piece ends the step in mid-drag. With no trash laid out, the
  // stains alone decide.
  if (_isReported || !_isDoneCleanStain || _cleanTrashCount < int(_trashList.size())) return;
  FinishStep();
}

// ---- the water ----

void CleanWaterStepControl::Init(CleanType type, DoneCallback doneCleanCallback) {
  if (ActivityStopped()) return;
  _cleanType = type;
  _doneCleanCallback = std::move(doneCleanCallback);
  _stainList = Children(WaterStainParent);
  _stainMaterialList.clear();
  for (auto& puddle : _stainList) {
    clay::MeshRenderer* r = nullptr;
    if (puddle && puddle->GetObject().ChildCount() > 0)
      r = puddle->GetObject().Child(0).GetComponent<clay::MeshRenderer>();
    // The renderer is looked for on the first child, then on the puddle itself.
    if (!r && puddle) r = puddle->GetObject().GetComponent<clay::MeshRenderer>();
    std::shared_ptr<clay::render::Material> material;
    if (r) {
      // Each puddle gets its own material, so fading one leaves the others as they are.
      material = std::make_shared<clay::render::Material>(r->GetMaterial());
      material->SetBlend(clay::render::BlendMode::Alpha);
      r->SetSharedMaterial(material);
    }
    // Pushed even when null, because OnTouchPuddle looks the material up by the puddle's index in
    // _stainList.
    _stainMaterialList.push_back(material);
  }
  if (!StepCleanTool) return;
  // Puddles arrive through the tool's trash signal, so the base's OnHitTrash, with its flight to
  // the tool, is not used here.
  StepCleanTool->_hitTrashCallback =
      clay::Owned(this, [this](clay::Transform& puddle) { OnTouchPuddle(puddle); });
  StepCleanTool->_notHitCallback = clay::Owned(this, [this] { _isHit = false; });
  StepCleanTool->_hitStainCallback2 =
      clay::Owned(this, [this](const clay::RaycastHit& hit) { OnHitStain(hit); });
  StepCleanTool->SetCallbacks(clay::Owned(this, [this] { OnCleanToolDown(); }), nullptr,
                              clay::Owned(this, [this] { OnCleanToolUp(); }));
}

DragPlane CleanWaterStepControl::SetCleanToolPlane() {
  return _cleanToolPlane = HorizontalThrough(StepCleanTool);
}

// One accepted touch shrinks the puddle to 70 percent, or to nothing once its x scale is 0.5 or
// less. From scale 1 the targets are 0.7, 0.49 and 0, so three touches remove it. While a shrink
// runs, further touches of that puddle are ignored.
void CleanWaterStepControl::OnTouchPuddle(clay::Transform& puddle) {
  if (_isReported) return;
  // Set before the checks below, so the scrub sound goes on while the puddle is still shrinking.
  _isHit = true;
  auto it = std::find_if(_stainList.begin(), _stainList.end(), [&](auto& s) { return s.Get() == &puddle; });
  if (it == _stainList.end()) return;
  if (std::any_of(_shrinking.begin(), _shrinking.end(), [&](auto& s) { return s.Get() == &puddle; })) return;
  float target = puddle.LocalScale().x * 0.7f;
  // The puddle counts as cleaned when its last shrink begins. Its colliders go off at the same
  // moment, so it cannot be counted twice, and a release during the animation can already end the
  // step.
  if (puddle.LocalScale().x <= 0.5f) {
    if (auto* collider = puddle.GetObject().GetComponent<clay::Collider>()) collider->SetEnabled(false);
    for (auto* c : puddle.GetObject().GetComponentsInChildren<clay::Collider>()) c->SetEnabled(false);
    ++_cleanStainCount;
    target = 0;
  }
  clay::Ref<clay::Transform> ref = &puddle;
  _shrinking.push_back(ref);
  clay::Tween::Scale(puddle, target, 0.8f).SetEase(clay::Ease::Linear).OnComplete([this, ref] {
    // Frees the puddle for the next touch and also drops references whose object has gone.
    std::erase_if(_shrinking, [&](auto& s) { return s.Get() == ref.Get() || !s; });
  });
  auto& material = _stainMaterialList[size_t(it - _stainList.begin())];
  if (material) {
    glm::vec4 c = material->GetColor("_Color");
    // The alpha heads for the same number as the scale, so a puddle shrinking to 0.7 also fades to
    // 0.7.
    clay::Tween::MaterialColor(this, material, "_Color", {c.x, c.y, c.z, target}, 0.8f)
        .SetEase(clay::Ease::Linear);
  }
}

clay::Routine CleanWaterStepControl::ScrubSound() {
  while (true) {
    if (_isHit) {
      const char* key = CurrentSoundIndex == 1 ? AudioKeys::Effect::CTXS19010 : AudioKeys::Effect::CTXS19011;
      // Flipping the index makes the two sounds alternate, also across separate strokes, since the
      // index is a member.
      CurrentSoundIndex = CurrentSoundIndex == 1 ? 0 : 1;
      float length = AudioPlayManager::PlayEffectSound(key);
      co_await clay::Seconds(std::max(length, 0.05f));
    } else {
      co_await clay::NextFrame();
    }
  }
}

void CleanWaterStepControl::OnCleanToolDown() { StartCoroutine(ScrubSound(), "ScrubSound"); }

void CleanWaterStepControl::OnCleanToolUp() {
  StopCoroutine("ScrubSound");
  _isHit = false;
  if (_isReported) return;
  // Completion is tested on release only. With no puddles the test reads 0 >= 0, so the first
  // release ends the step.
  if (_cleanStainCount >= int(_stainList.size())) FinishStep();
}

// ---- the plates ----

clay::Object* CleanPlateStepControl::CurrentPlate() const {
  // Null once the index has passed the last plate or when the plate has been destroyed; callers
  // rely on that to stop.
  return size_t(_currentPlateIndex) < _plateList.size() && _plateList[_currentPlateIndex]
             ? &_plateList[_currentPlateIndex]->GetObject()
             : nullptr;
}

// Fills each start point with a plate: first one of each template as far as the points reach, then
// random repeats. With 2 templates and 4 points, both appear once and two more are drawn. The
// shuffle then mixes which plate stands where. If no template loads, no plates are made.
void CleanPlateStepControl::GenerateCleanStuff() {
  _plateList.clear();
  ULog::Error("实例化盘子");
  std::vector<clay::Object*> plates;
  std::vector<std::shared_ptr<clay::Object>> templates;
  for (auto& path : CleanStuffList)
    if (auto t = clay::Resources::Load<clay::Object>(path)) templates.push_back(std::move(t));
  for (size_t i = 0; i < templates.size() && i < FromPointList.size(); ++i)
    plates.push_back(clay::Object::Instantiate(*templates[i]));
  ULog::Error("随机实例");
  for (size_t i = plates.size(); i < FromPointList.size() && !templates.empty(); ++i)
    plates.push_back(clay::Object::Instantiate(*templates[clay::Random::Range(0, int(templates.size()))]));
  Utility::OutOfOrder(plates);
  ULog::Error("重新摆放父节点");
  for (size_t i = 0; i < plates.size(); ++i) {
    // The local pose is read before the parent changes and written back after, so the plate keeps
    // its template's offset relative to the start point.
    glm::vec3 p = plates[i]->GetTransform().LocalPosition();
    glm::quat r = plates[i]->GetTransform().LocalRotation();
    plates[i]->SetParent(&FromPointList[i]->GetObject(), false);
    plates[i]->GetTransform().SetLocalPosition(p);
    plates[i]->GetTransform().SetLocalRotation(r);
    // Plates wait on this layer until BringPlate moves the current one to layer 0.
    Utility::ChangeLayer(plates[i], kIgnoreRaycastLayer, true);
    _plateList.emplace_back(&plates[i]->GetTransform());
  }
  ULog::Error("结束");
}

// Replaces the base version, so the pixel eraser gets no pictures. It prepares three painter and
// material pairs, matching the limit of three stains per plate in BringPlate, and they are reused
// from plate to plate.
void CleanPlateStepControl::ResetStainMaterial() {
  _eventCamera = CleanDay::MainCamera();
  if (!StainPicture.empty()) _footprint = CleanCanvasControl::Footprint(StainPicture, kMaskSize);
  _painters.clear();
  _matList.clear();
  for (int i = 0; i < 3; ++i) {
    _painters.push_back(std::make_unique<PaintManager>());
    auto source = OriStainMat.empty() ? nullptr : clay::Resources::Load<clay::render::Material>(OriStainMat);
    // Copied from the loaded material, or made blank without one, because each stain needs its own
    // mask texture.
    auto material = source ? std::make_shared<clay::render::Material>(*source)
                           : std::make_shared<clay::render::Material>();
    if (!OriStainTexture.empty())
      if (auto picture = clay::Resources::Load<clay::render::Texture>(OriStainTexture))
        material->SetTexture("_MainTex", picture);
    material->SetBlend(clay::render::BlendMode::Alpha);
    _matList.push_back(std::move(material));
  }
  for (auto& plate : _plateList)
    if (plate) Utility::ChangeLayer(&plate->GetObject(), kIgnoreRaycastLayer, true);
}

void CleanPlateStepControl::StartClean() {
  clay::DelayedCall(this, 0.1f, [this] { BringPlate(); });
  CleanStepControlBase::StartClean();
}

// Flies the current plate in and makes it workable only on arrival. Until the tween's callback
// sets _isPlateReady, hits and tests have no effect.
void CleanPlateStepControl::BringPlate() {
  clay::Object* plate = CurrentPlate();
  if (!plate || !CleanPlatePoint) return;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS19007);
  auto& t = plate->GetTransform();
  clay::Tween::Move(t, CleanPlatePoint->Position(), 0.3f);
  clay::Tween::Rotate(t, CleanPlatePoint->EulerAngles(), 0.3f).SetOwner(this).OnComplete([this, plate] {
    // The current plate may have changed during the flight; a late callback must not set up stains
    // for it.
    if (plate != CurrentPlate() || _isDone) return;
    Utility::ChangeLayer(plate, 0, true);
    _stainList.clear();
    // The stains are the children of the plate's second child. A plate without one leaves the list
    // empty, and PlateShare is then 0.
    if (plate->ChildCount() > 1) {
      auto& stains = plate->Child(1);
      for (size_t i = 0; i < stains.ChildCount() && i < 3; ++i)
        _stainList.emplace_back(&stains.Child(i).GetTransform());
    }
    for (size_t i = 0; i < _stainList.size(); ++i) {
      auto& painter = *_painters[i];
      auto brush = Brush.empty() ? nullptr : clay::Resources::Load<clay::render::Texture>(Brush);
      painter.Init(fmt::format("污渍{}", i), brush, {0, 0, 0, 1}, kMaskSize, _eventCamera);
      painter.SetBrushColor({1, 1, 1, 1});
      painter.SetBrushScale(BrushSize);
      _matList[i]->SetTexture("_MaskTex", painter.GetRenderTexture());
      if (auto* r = _stainList[i]->GetObject().GetComponent<clay::MeshRenderer>())
        r->SetSharedMaterial(_matList[i]);
    }
    // Set last, once stains and painters match this plate, because OnHitStain uses the stain's
    // index to pick the painter.
    _isPlateReady = true;
    StopCoroutine("TestRoutine");
    StartCoroutine(TestRoutine(), "TestRoutine");
  });
}

// Averages the wiped share over the plate's stains: 0.9, 0.6 and 0.3 give 0.6. A stain without a
// render texture adds 0 but still counts in the divisor. The early return avoids dividing by zero.
float CleanPlateStepControl::PlateShare() const {
  if (_stainList.empty()) return 0;
  float sum = 0;
  for (size_t i = 0; i < _stainList.size() && i < _painters.size(); ++i)
    if (auto& rt = _painters[i]->GetRenderTexture())
      sum += CleanCanvasControl::WipedShare(rt->ReadPixels(), _footprint);
  return sum / float(_stainList.size());
}

// Tests the plate at intervals while the tool is held, so it can be finished and the next one
// brought without a release.
clay::Routine CleanPlateStepControl::TestRoutine() {
  while (true) {
    co_await clay::Seconds(kTestSeconds);
    if (_isPlateReady && TestPlate()) FinishPlate();
  }
}

void CleanPlateStepControl::OnHitStain(const clay::RaycastHit& hit) {
  if (!_isPlateReady || !hit.collider || !_eventCamera) return;
  auto& hitTransform = hit.collider->GetObject().GetTransform();
  for (size_t i = 0; i < _stainList.size(); ++i)
    if (_stainList[i].Get() == &hitTransform)
      _painters[i]->Painting(glm::vec2(_eventCamera->WorldToScreenPoint(hit.point)));
}

void CleanPlateStepControl::ScrubIfOverPlate() {
  if (!StepCleanTool || !StepCleanTool->RayPoint) return;
  glm::vec3 direction = StepCleanTool->RayPoint->Forward();
  // With AimFromCamera the ray continues the line from the camera through the tip, so it meets
  // what the player sees behind the tip; otherwise it follows the tip's own forward axis.
  if (StepCleanTool->AimFromCamera && _eventCamera)
    direction = glm::normalize(StepCleanTool->RayPoint->Position() - _eventCamera->GetTransform().Position());
  clay::Ray ray{StepCleanTool->RayPoint->Position(), direction};
  // Looks through the whole list of hits, so something in front of the plate does not silence the
  // sound. The return limits it to one sound per call.
  for (auto& hit : clay::Physics::RaycastAll(ray))
    if (hit.collider && hit.collider->GetObject().Name().find("擦盘子-盘子") != std::string::npos) {
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS19008, 1, false);
      return;
    }
}

void CleanPlateStepControl::OnCleanToolDown() {
  _toolUp = false;
  // Stopped first so that two test loops do not run side by side, as BringPlate may already have
  // started one.
  StopCoroutine("TestRoutine");
  StartCoroutine(TestRoutine(), "TestRoutine");
  ScrubIfOverPlate();
}

void CleanPlateStepControl::OnCleanToolDrag(clay::PointerEventData&) { ScrubIfOverPlate(); }

void CleanPlateStepControl::OnCleanToolUp() {
  _toolUp = true;
  StopCoroutine("TestRoutine");
  if (_isReported) return;
  // The last plate was finished while the tool was still held; FinishPlate left the report to this
  // release.
  if (_isDone) {
    FinishStep();
    return;
  }
  // Tests at once, since the timed loop has just been stopped.
  if (_isPlateReady && TestPlate()) FinishPlate();
}

// Puts the finished plate away and moves on. Its stains are scaled to zero, and clearing
// _isPlateReady blocks painting until the next plate arrives. A plate without a target point stays
// where it is.
void CleanPlateStepControl::FinishPlate() {
  clay::Object* plate = CurrentPlate();
  if (!plate) return;
  for (auto& stain : _stainList)
    if (stain) stain->SetLocalScale(glm::vec3(0));
  _isPlateReady = false;
  StopCoroutine("TestRoutine");
  Utility::ChangeLayer(plate, kIgnoreRaycastLayer, true);
  if (size_t(_currentPlateIndex) < ToPointList.size() && ToPointList[_currentPlateIndex]) {
    auto& to = *ToPointList[_currentPlateIndex];
    clay::Tween::Move(plate->GetTransform(), to.Position(), 0.3f);
    clay::Tween::Rotate(plate->GetTransform(), to.EulerAngles(), 0.3f);
  }
  // Must come before BringPlate, which finds its plate through this index. With three plates,
  // finishing the third makes it 3, so no plate is left and _isDone is set.
  ++_currentPlateIndex;
  if (_currentPlateIndex < int(_plateList.size())) {
    BringPlate();
    return;
  }
  _isDone = true;
  // If the tool is still held, the report waits for OnCleanToolUp, so the tool is not sent out in
  // the middle of a drag.
  if (_toolUp) FinishStep();
}

void CleanPlateStepControl::OnDestroy() { _painters.clear(); }

}  // namespace Pantrovia::Clean
