/*
 * Fills tile layouts with live camera pictures, for the cleaner's split screen and for the
 * settlement page. Both panels follow one path: a tile count picks a layout, the layout yields
 * sizes, each tile gets its own material, and cameras made for those sizes supply the textures.
 * The split screen borrows its textures from the CleanerAnimControl singleton and must have its
 * layout before it is enabled. The settlement page instantiates its own camera rig and destroys it
 * on hiding. Texture i belongs to tile i throughout.
 */
#include "game/clean/cleaner_split_screen_control.h"

#include "engine/assets/resources.h"
#include "engine/flow/tween.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/raw_image.h"
#include "game/clean/clean_day.h"
#include "game/clean/cleaner_anim_control.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/position/object_position.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Clean {

namespace {

clay::RawImage* View(clay::Transform& layout, int i) {
  auto& o = layout.GetObject();
  // The cast turns a negative index into a huge one, so it is rejected like an index past the last
  // tile.
  if (size_t(i) >= o.ChildCount() || o.Child(i).ChildCount() < 1) return nullptr;
  return o.Child(i).Child(0).GetComponent<clay::RawImage>();
}

/// The layout for a tile count: 2 tiles the first, 3 the second, any other count the third.
clay::Transform* PickLayout(const std::vector<clay::Ref<clay::Transform>>& layouts, int count,
                            bool withSingle) {
  // A count of 1 takes index 3 with withSingle and index 2 without it; an index past the list
  // gives null, and both callers then stop.
  size_t index = count == 2 ? 0 : count == 3 ? 1 : (withSingle && count == 1) ? 3 : 2;
  return index < layouts.size() ? layouts[index].Get() : nullptr;
}

}  // namespace

std::vector<glm::vec2> TileLayout::Sizes(clay::Transform& layout, int count) {
  std::vector<glm::vec2> out;
  auto& o = layout.GetObject();
  // Stops at the tiles that exist, so the result can be shorter than count.
  for (int i = 0; i < count && size_t(i) < o.ChildCount(); ++i) {
    auto& tile = o.Child(i);
    auto* rect =
        tile.ChildCount() > 1 ? dynamic_cast<clay::RectTransform*>(&tile.Child(1).GetTransform()) : nullptr;
    out.push_back(rect ? rect->SizeDelta() : glm::vec2(256, 256));
  }
  return out;
}

std::vector<std::shared_ptr<clay::render::Material>> TileLayout::Dress(
    clay::Transform& layout, int count, const std::shared_ptr<clay::render::Material>& done,
    const std::shared_ptr<clay::render::Material>& grey, int doneCount) {
  std::vector<std::shared_ptr<clay::render::Material>> out;
  for (int i = 0; i < count; ++i) {
    const auto& source = i < doneCount ? done : grey;
    // Each tile needs its own copy because SetTexture writes _MainTex into it; a shared material
    // would keep only the last tile's texture. With count 5 and doneCount 3, tiles 0 to 2 copy
    // done and tiles 3 and 4 copy grey.
    auto copy = source ? std::make_shared<clay::render::Material>(*source)
                       : std::make_shared<clay::render::Material>(clay::render::shader::kUnlit);
    copy->SetName(copy->Name() + std::to_string(i));
    if (auto* view = View(layout, i)) view->material = copy;
    // Added even when the tile has no view, so index i in the list still means tile i.
    out.push_back(std::move(copy));
  }
  layout.GetObject().SetActive(true);
  return out;
}

void TileLayout::SetTexture(clay::Transform& layout, int index,
                            std::shared_ptr<clay::render::RenderTexture> rt) {
  if (auto* view = View(layout, index)) {
    // The material takes its share of the texture first, because the next line moves rt away.
    if (view->material) view->material->SetTexture("_MainTex", rt);
    view->texture = std::move(rt);
  }
}

// ---- the hired cleaner's split screen ----

void CleanerSplitScreenControl::Awake() {
  if (ProgressBar) ProgressBar->SetSizeDelta({0, ProgressBar->SizeDelta().y});
}

void CleanerSplitScreenControl::Init(int count) {
  _showCount = count;
  _layout = PickLayout(ParentTransform, count, false);
  if (!_layout) return;
  _sizeList = TileLayout::Sizes(*_layout, count);
  // Passing the same material twice with doneCount equal to count leaves no tile grey.
  _matList = TileLayout::Dress(*_layout, count, ShowAnimMat, ShowAnimMat, count);
}

void CleanerSplitScreenControl::OnEnable() {
  auto* cleaner = CleanerAnimControl::Instance();
  // Without a layout nothing happens here, so Init has to run before the object is enabled.
  if (!cleaner || !_layout) return;
  if (!_camerasReady) {
    // Textures are made and assigned on the first successful enable only; later ones reuse them.
    _camerasReady = true;
    cleaner->InitCleanAnim(_sizeList);
    auto& rts = cleaner->CleanerRTList();
    for (size_t i = 0; i < rts.size(); ++i) TileLayout::SetTexture(*_layout, int(i), rts[i]);
  }
  cleaner->Show();
  SetOutOfScreen();
}

void CleanerSplitScreenControl::SetOutOfScreen() {
  if (!_layout) return;
  auto& o = _layout->GetObject();
  auto move = [&](int i, glm::vec3 by) {
    if (size_t(i) >= o.ChildCount()) return;
    auto& t = o.Child(i).GetTransform();
    // The offset is turned by the tile's rotation, so it runs along the tile's own axes: a tile
    // turned 90 degrees about z moves by (0, -1000, 0) for an offset of (-1000, 0, 0). It adds to
    // the current position, so two calls in a row push the tile twice as far.
    t.SetLocalPosition(t.LocalPosition() + t.LocalRotation() * by);
  };
  if (_showCount == 2) {
    move(0, {-1000, 0, 0});
    move(1, {1000, 0, 0});
  } else if (_showCount == 3) {
    move(0, {0, 400, 0});
    move(1, {-1000, 0, 0});
    move(2, {1000, 0, 0});
  } else {
    move(0, {0, 400, 0});
    move(1, {0, 400, 0});
    move(2, {0, -500, 0});
    move(3, {0, -500, 0});
    move(4, {0, -500, 0});
  }
}

void CleanerSplitScreenControl::Show(float duration) {
  AudioPlayManager::PlayEffectSound(_showCount == 3   ? AudioKeys::Effect::CTXS19020
                                    : _showCount == 2 ? AudioKeys::Effect::CTXS19019
                                                      : AudioKeys::Effect::CTXS19018);
  // The layout is tested again inside the callback because it may have gone during the 0.2
  // seconds.
  clay::DelayedCall(this, 0.2f, [this] {
    if (!_layout) return;
    auto& o = _layout->GetObject();
    struct Fly {
      int tile;
      glm::vec3 by;
      float duration, delay, overshoot = 1.3f;
    };
    // Each offset is the exact opposite of the one in SetOutOfScreen, so a change to one table
    // needs the same change in the other. Delays count from this callback: with five tiles the
    // last starts at 4.05 and lands at 4.25, which is 4.45 seconds after Show. Tile 4 flies before
    // tile 3.
    std::vector<Fly> flies;
    if (_showCount == 2)
      flies = {{0, {1000, 0, 0}, 0.3f, 0}, {1, {-1000, 0, 0}, 0.3f, 1.55f}};
    else if (_showCount == 3)
      flies = {{0, {0, -400, 0}, 0.3f, 0}, {1, {1000, 0, 0}, 0.3f, 1.25f}, {2, {-1000, 0, 0}, 0.4f, 2.45f}};
    else
      flies = {{0, {0, -400, 0}, 0.25f, 0},
               {1, {0, -400, 0}, 0.2f, 1.05f},
               {2, {0, 500, 0}, 0.2f, 2.05f},
               {4, {0, 500, 0}, 0.2f, 3.05f},
               {3, {0, 500, 0}, 0.2f, 4.05f, 1.2f}};
    for (auto& f : flies) {
      if (size_t(f.tile) >= o.ChildCount()) continue;
      auto& t = o.Child(f.tile).GetTransform();
      // The target is fixed now, while the tile is still off screen, and not when its delay ends.
      clay::Tween::LocalMove(t, t.LocalPosition() + t.LocalRotation() * f.by, f.duration)
          .SetEase(clay::Ease::OutBack, f.overshoot)
          .SetDelay(f.delay);
    }
  });
  if (ProgressBar) {
    // Emptied first so that a repeated Show fills from zero; the bar starts at once, without the
    // tiles' 0.2 second wait.
    ProgressBar->SetSizeDelta({0, ProgressBar->SizeDelta().y});
    clay::Tween::SizeDelta(*ProgressBar, {ProgressWidth, ProgressBar->SizeDelta().y}, duration)
        .SetEase(clay::Ease::Linear);
  }
}

// ---- the settlement's cleaning page ----

void CleanSettlementSplitScreenCameraControl::Init(const std::vector<glm::vec2>& sizes) {
  // The number of sizes picks the spots, and a number without a list, such as 4, leaves none.
  switch (sizes.size()) {
    case 1:
      _itemList = CleanAnimItemList1;
      break;
    case 2:
      _itemList = CleanAnimItemList2;
      break;
    case 3:
      _itemList = CleanAnimItemList3;
      break;
    case 5:
      _itemList = CleanAnimItemList5;
      break;
    default:
      _itemList.clear();
      break;
  }
  std::string desc = Utility::EnumName(CleanDay::Restaurant());
  // Spots are posed for the current restaurant before their cameras get textures; one without a
  // pose of that name stays where it is.
  for (size_t i = 0; i < sizes.size() && i < _itemList.size(); ++i)
    if (auto* gop = _itemList[i] ? _itemList[i]->GetObject().GetComponent<ObjectPosition>() : nullptr)
      if (gop->HasDesc(desc)) gop->SetInformation(desc);
  CleanDay::ShowOrderSceneObjects();
  _rtList = MakeSpotTextures(_itemList, sizes, _cleanerCamList);
  for (auto& cam : _cleanerCamList)
    if (cam && cam->GetObject().Parent()) cam->GetObject().Parent()->SetActive(true);
}

void CleanSettlementSplitScreenCameraControl::Destory() {
  // Undoes the ShowOrderSceneObjects call made in Init.
  CleanDay::HideOrderSceneObjects();
  clay::Object::Destroy(&GetObject());
}

void CleanSettlementPanelControl::Show(int totalCount, int finishCount) {
  GetObject().SetActive(true);
  if (_isInit) return;
  // Set before the steps that can fail, so the page is built at most once and later calls ignore
  // their counts.
  _isInit = true;
  _showCount = totalCount;
  _layout = PickLayout(ParentTransform, totalCount, true);
  if (!_layout) return;
  _sizeList = TileLayout::Sizes(*_layout, totalCount);
  _matList = TileLayout::Dress(*_layout, totalCount, ShowAnimMat, GrayMat, finishCount);
  auto rigTemplate =
      SplitScreenCamsCtrlObj.empty() ? nullptr : clay::Resources::Load<clay::Object>(SplitScreenCamsCtrlObj);
  if (!rigTemplate) return;
  clay::Object* rig = clay::Object::Instantiate(*rigTemplate);
  _splitCamControl = rig->GetComponent<CleanSettlementSplitScreenCameraControl>();
  if (!_splitCamControl) return;
  // Init fills the texture list, so it must come before the list is read.
  _splitCamControl->Init(_sizeList);
  auto& rts = _splitCamControl->CleanerRTList();
  for (size_t i = 0; i < rts.size(); ++i) TileLayout::SetTexture(*_layout, int(i), rts[i]);
}

void CleanSettlementPanelControl::Hide() {
  GetObject().SetActive(false);
  if (_splitCamControl) _splitCamControl->Destory();
  // Cleared so that a second Hide does not tear the rig down again.
  _splitCamControl = nullptr;
}

}  // namespace Pantrovia::Clean
