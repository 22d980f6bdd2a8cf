/*
 * Sets up the shared painter for one stain panel and measures how much of the stain has been
 * rubbed away. Init must run first: it takes the painter's render texture as the mask, hands it to
 * a private copy of the stain material and loads the footprint. Paint then adds strokes to that
 * mask, and GetTransparency reads it back and weighs it by the footprint.
 */
#include "game/clean/clean_canvas_control.h"

#include "engine/assets/resources.h"
#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "framework/core/log/ulog.h"
#include "game/clean/clean_day.h"
#include "game/foundation/paint/paint_manager.h"

namespace Pantrovia::Clean {

namespace {

/// The alpha of a picture sampled onto a size x size grid (top row first), 0 to 1.
std::vector<float> AlphaGrid(const clay::render::Image& image, int size) {
  std::vector<float> out(size_t(size) * size, 0);
  if (image.width <= 0 || image.height <= 0) return out;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Nearest sample, rounded down: for a picture 1024 wide on a 512 grid, x 511 reads column
      // 1022, so the index stays inside the picture.
      int sx = x * image.width / size, sy = y * image.height / size;
      out[size_t(y) * size + x] = image.rgba[(size_t(sy) * image.width + sx) * 4 + 3] / 255.f;
    }
  return out;
}

}  // namespace

float CleanCanvasControl::WipedShare(const std::vector<uint8_t>& maskRgba,
                                     const std::vector<float>& footprint) {
  size_t pixels = maskRgba.size() / 4;
  double wiped = 0, total = 0;
  for (size_t i = 0; i < pixels; ++i) {
    // A footprint of another size, an empty one included, is ignored and each pixel weighs 1.
    float w = footprint.size() == pixels ? footprint[i] : 1.f;
    total += w;
    // The cast drops the fraction: 0.5 * 255 is 127.5, so a red of 127 already counts.
    if (maskRgba[i * 4] >= uint8_t(kWipedRed * 255)) wiped += w;
  }
  return total > 0 ? float(wiped / total) : 0.f;
}

std::vector<float> CleanCanvasControl::Footprint(const std::string& picture, int size) {
  try {
    auto bytes = clay::Resources::ReadBuiltinFile(picture + ".png");
    // The mask is read back top row first, as pictures are stored.
    return AlphaGrid(clay::render::DecodePng(bytes, picture), size);
  } catch (const std::exception& e) {
    Tovaro::ULog::Error("清洁: the stain picture cannot be read:", picture, e.what());
    return {};
  }
}

void CleanCanvasControl::SetFootprint(std::vector<float> weights) { _footprint = std::move(weights); }

void CleanCanvasControl::Init() {
  if (!StainPanel) return;
  clay::Camera* camera = StainCamera ? StainCamera.Get() : CleanDay::MainCamera();
  auto& painter = PaintManager::Instance();
  auto brush = BrushTex.empty() ? nullptr : clay::Resources::Load<clay::render::Texture>(BrushTex);
  painter.Init(StainPanel->Name(), brush, {0, 0, 0, 1}, kMaskSize, camera);
  _mask = painter.GetRenderTexture();
  if (auto* r = StainPanel->GetComponent<clay::MeshRenderer>()) {
    auto stainMat = StainMat.empty() ? nullptr : clay::Resources::Load<clay::render::Material>(StainMat);
    // A copy, so that the mask and blend mode set below stay off the loaded material.
    _stainMatCopy = stainMat ? std::make_shared<clay::render::Material>(*stainMat)
                             : std::make_shared<clay::render::Material>(r->GetMaterial());
    _stainMatCopy->SetTexture("_MaskTex", _mask);
    _stainMatCopy->SetBlend(clay::render::BlendMode::Alpha);
    r->SetSharedMaterial(_stainMatCopy);
  }
  StainPanel->SetActive(true);
  painter.SetBrushColor({1, 1, 1, 1});
  painter.SetBrushScale(BrushScale);
  // Weights given through SetFootprint before Init win over the picture.
  if (!StainPicture.empty() && _footprint.empty()) SetFootprint(Footprint(StainPicture, kMaskSize));
  _isInit = true;
}

void CleanCanvasControl::Paint(glm::vec2 screenPos) {
  if (!_isInit) return;
  PaintManager::Instance().Painting(screenPos);
}

float CleanCanvasControl::GetTransparency() const {
  if (!_mask) return 0;
  return WipedShare(_mask->ReadPixels(), _footprint);
}

void CleanCanvasControl::Hide() {
  if (StainPanel) StainPanel->SetActive(false);
}

void CleanCanvasControl::OnDestroy() {
  // The painter is shared; it is torn down only while it still paints on this canvas's mask, not
  // once another canvas has set it up anew.
  if (_isInit && PaintManager::Instance().GetRenderTexture() == _mask) PaintManager::Instance().Destroy();
  _isInit = false;
}

}  // namespace Pantrovia::Clean
