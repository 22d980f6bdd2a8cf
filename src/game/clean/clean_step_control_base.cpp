/*
 * Runs the life of a step around its tool. Init hooks the tool's signals to virtual handlers, and
 * StartClean shows the tool and brings it in. Hits then reach OnHitStain, which lowers alpha in a
 * kept pixel copy and uploads it, or OnHitTrash, which pulls the piece to the tool; releasing the
 * tool compares the erased share with CleanRate. The stain, texture and pixel lists run in
 * parallel, so one index must mean the same stain in all three.
 */
#include "game/clean/clean_step_control_base.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "game/clean/clean_day.h"
#include "game/clean/clean_manager.h"
#include "game/clean/clean_tool.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/position/object_position.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Clean {

ObjectPosition* CleanStepControlBase::Snapshots() const { return _gop.Get(); }

// Applies the stored layout named after the current restaurant, if the object has a store with
// that entry; otherwise the step keeps the layout it has.
void CleanStepControlBase::Awake() {
  _gop = GetObject().GetComponent<ObjectPosition>();
  if (_gop) {
    std::string desc = Utility::EnumName(CleanDay::Restaurant());
    if (_gop->HasDesc(desc)) _gop->SetInformation(desc);
  }
}

// With no manager in the scene this is false, so a step can also run without one.
bool CleanStepControlBase::ActivityStopped() {
  auto* manager = clay::Object::FindObjectOfType<CleanManager>();
  return manager && manager->IsStopClean;
}

void CleanStepControlBase::Init(CleanType type, DoneCallback doneCleanCallback) {
  if (ActivityStopped()) return;
  _cleanType = type;
  _doneCleanCallback = std::move(doneCleanCallback);
  // Stuff is generated before the stain pictures are handed out, because an override of
  // ResetStainMaterial may work on the objects just made, as the plate task's does.
  GenerateCleanStuff();
  ResetStainMaterial();
  if (!StepCleanTool) return;
  StepCleanTool->_hitStainCallback2 =
      clay::Owned(this, [this](const clay::RaycastHit& hit) { OnHitStain(hit); });
  StepCleanTool->_hitTrashCallback = clay::Owned(this, [this](clay::Transform& trash) { OnHitTrash(trash); });
  StepCleanTool->_notHitCallback = nullptr;
  StepCleanTool->SetCallbacks(clay::Owned(this, [this] { OnCleanToolDown(); }),
                              clay::Owned(this, [this](clay::PointerEventData& e) { OnCleanToolDrag(e); }),
                              clay::Owned(this, [this] { OnCleanToolUp(); }));
}

DragPlane CleanStepControlBase::SetCleanToolPlane() {
  clay::Camera* camera =
      StepCleanTool && StepCleanTool->EventCamera ? StepCleanTool->EventCamera.Get() : CleanDay::PropCamera();
  if (!camera) return _cleanToolPlane;
  auto& t = camera->GetObject().GetTransform();
  // The plane faces along the camera's view and lies CleanToolCameraDis in front of it, so a
  // dragged tool keeps one depth. Without a camera the last plane is kept.
  _cleanToolPlane = {t.Forward(), t.Position() + CleanToolCameraDis * t.Forward()};
  return _cleanToolPlane;
}

void CleanStepControlBase::ResetStainMaterial() {
  _stainTexutreList.clear();
  _stainPixels.clear();
  _allPixelCount = 0;
  _currentTransparentPixelCount = 0;
  if (OriStainTexture.empty()) return;
  clay::render::Image picture;
  try {
    picture =
        clay::render::DecodePng(clay::Resources::ReadBuiltinFile(OriStainTexture + ".png"), OriStainTexture);
  } catch (const std::exception&) {
    // An unreadable picture leaves the lists empty and the counts at 0; OnHitStain then finds no
    // texture and ErasedShare stays 0.
    return;
  }
  std::vector<uint8_t> pixels = picture.rgba;
  int w = picture.width, h = picture.height;
  for (auto& stain : _stainList) {
    auto copy = clay::render::Texture::FromPixels(pixels, w, h, clay::render::TextureFilter::Linear);
    if (auto* r = stain ? stain->GetObject().GetComponent<clay::MeshRenderer>() : nullptr)
      r->GetMaterial().SetTexture("_MainTex", copy);
    // Added for a null stain too, so that the lists stay aligned by index.
    _stainTexutreList.push_back(copy);
    _stainPixels.push_back(pixels);
  }
  _allPixelCount = w * h;
  // Pixels that are clear from the start count as erased. A 100 by 100 picture with 3000 clear
  // pixels starts at a share of 0.3 and needs 500 more to reach a CleanRate of 0.35.
  for (int i = 0; i < w * h; ++i)
    if (pixels[size_t(i) * 4 + 3] == 0) ++_currentTransparentPixelCount;
}

void CleanStepControlBase::StartClean() {
  if (!StepCleanTool) return;
  StepCleanTool->GetObject().SetActive(true);
  StepCleanTool->SetDragPlane(SetCleanToolPlane());
  StepCleanTool->In(nullptr);
}

void CleanStepControlBase::OnHitStain(const clay::RaycastHit& hit) {
  if (!hit.collider || Brush.empty()) return;
  if (!_brush) _brush = clay::Resources::Load<clay::render::Texture>(Brush);
  if (!_brush) return;
  auto& hitTransform = hit.collider->GetObject().GetTransform();
  // The list's size stands for "not found" and is turned away by the range check below.
  size_t index = _stainList.size();
  for (size_t i = 0; i < _stainList.size(); ++i)
    if (_stainList[i].Get() == &hitTransform) index = i;
  if (index >= _stainTexutreList.size() || index >= _stainPixels.size()) return;
  _stainTexture = _stainTexutreList[index];
  auto& pixels = _stainPixels[index];
  int w = _stainTexture->Width(), h = _stainTexture->Height();
  // The hit's texture coordinate becomes the centre of a pixel rectangle. On a picture 256 wide, u
  // = 0.5 gives px = 128; a brush 64 wide at BrushSize 0.5 has halfW = 16, so columns 112 to 143
  // are wiped.
  float px = hit.textureCoord.x * w, py = hit.textureCoord.y * h;
  float halfW = BrushSize * _brush->Width() * 0.5f, halfH = BrushSize * _brush->Height() * 0.5f;
  int x0 = int(px - halfW), x1 = int(px + halfW), y0 = int(py - halfH), y1 = int(py + halfH);
  // This also catches a BrushSize of 0, which would otherwise be a divisor below.
  if (x1 <= x0 || y1 <= y0) return;
  // The brush's alpha is kept by its own reader; a solid brush erases evenly.
  bool changed = false;
  for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
      // Pictures are stored top row first while texture coordinates count from the bottom.
      size_t at = (size_t(h - 1 - y) * w + x) * 4 + 3;
      float a = pixels[at] / 255.f;
      // Skipping clear pixels keeps each one from being counted as erased twice.
      if (a <= 0) continue;
      float b = BrushAlpha(int((x - x0) / BrushSize), int((y - y0) / BrushSize));
      // With full brush alpha and CleanStrength 0.4, an opaque pixel goes from 1 to 0.6 to 0.2 and
      // is gone at the third touch.
      float next = a - b * CleanStrength;
      changed = changed || b > 0;
      if (next <= 0) {
        pixels[at] = 0;
        ++_currentTransparentPixelCount;
      } else {
        pixels[at] = uint8_t(next * 255.f + 0.5f);
      }
    }
  if (changed) _stainTexture->Update(pixels);
}

float CleanStepControlBase::BrushAlpha(int, int) const { return 1; }

void CleanStepControlBase::OnHitTrash(clay::Transform& trash) {
  // The collider goes off first, so the shrinking piece is not hit and counted again.
  if (auto* collider = trash.GetObject().GetComponent<clay::Collider>()) collider->SetEnabled(false);
  clay::Tween::Scale(trash, 0.f, 0.5f);
  StartCoroutine(TrashMoveToStepTool(&trash), "TrashMoveToStepTool");
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS19016);
  CleanOneTrash();
}

clay::Routine CleanStepControlBase::TrashMoveToStepTool(clay::Ref<clay::Transform> trash) {
  for (int i = 0; i < 6; ++i) {
    // Both are tested on each round because either may be destroyed during the wait. The tip's
    // position is read anew each time, since the player keeps moving the tool.
    if (!trash || !StepCleanTool) co_return;
    clay::Transform* tip =
        StepCleanTool->RayPoint ? StepCleanTool->RayPoint.Get() : &StepCleanTool->GetTransform();
    clay::Tween::Move(*trash, tip->Position(), 0.5f);
    co_await clay::Seconds(0.1f);
  }
}

void CleanStepControlBase::OnCleanToolUp() {
  if (_allPixelCount > 0 && CleanRate <= ErasedShare()) CleanOneStain();
}

void CleanStepControlBase::DoneClean() {
  if (_doneCleanCallback) _doneCleanCallback(_cleanType);
}

void CleanStepControlBase::QuitClean() {
  if (StepCleanTool) StepCleanTool->StopDrag();
}

void CleanStepControlBase::FinishStep() {
  if (_isReported) return;
  // Set before the delay, not after it, so a second call within the half second does nothing.
  _isReported = true;
  auto report = [this] {
    if (_doneCleanCallback) _doneCleanCallback(_cleanType);
  };
  if (StepCleanTool) StepCleanTool->Out(nullptr);
  clay::DelayedCall(this, 0.5f, report, true);
}

}  // namespace Pantrovia::Clean
