/*
 * Sets how one rank looks and slides its star row in and out. One of the three state setters
 * should run first, because _isLock starts true and a locked rank ignores both ShowStarImage and
 * HideStarImage.
 */
#include "game/littlegame/little_game_start_item.h"

#include <string>

#include "engine/flow/tween.h"

namespace Pantrovia {

void LittleGameStartItem::SetLockState(const std::shared_ptr<clay::render::Material>& greyMat) {
  _isLock = true;
  for (auto& image : {IconImage, BgImage})
    if (image) image->material = greyMat;
  if (GlassObj) GlassObj->SetActive(true);
}

void LittleGameStartItem::SetUnLockState(const std::shared_ptr<const clay::Sprite>& unLockSprite) {
  _isLock = false;
  if (GlassObj) GlassObj->SetActive(false);
  for (auto& star : StarImages)
    if (star) star->sprite = unLockSprite;
}

void LittleGameStartItem::SetStarState(int index, const std::shared_ptr<const clay::Sprite>& unLockSprite,
                                       const std::shared_ptr<clay::render::Material>& greyMat) {
  _isLock = false;
  if (GlassObj) GlassObj->SetActive(false);
  if (StarImages.empty()) {
    if (starCount) starCount->text = std::to_string(index);
    return;
  }
  // All stars take the same sprite and the material tells them apart: with index 3 of five, stars
  // 0 to 2 are left as they are and 3 and 4 turn grey.
  for (int i = 0; i < int(StarImages.size()); ++i) {
    auto& star = StarImages[i];
    if (!star) continue;
    star->GetTransform().SetLocalScale(glm::vec3(1.2f));
    star->sprite = unLockSprite;
    if (i >= index) star->material = greyMat;
  }
}

void LittleGameStartItem::ShowStarImage() {
  if (_isLock || !isHide) return;
  isHide = false;
  if (!StarImageRect) return;
  // Stops an unfinished sink, which would pull against the rise.
  clay::Tweens::Kill(StarImageRect.Get());
  StarImageRect->GetObject().SetActive(true);
  clay::Tween::AnchorPosAxis(*StarImageRect, 1, kStarsShownY, 0.3f).SetEase(clay::Ease::OutBack);
}

void LittleGameStartItem::HideStarImage() {
  if (_isLock || isHide) return;
  // Set at once, not when the sink ends, so a show during the sink is still accepted.
  isHide = true;
  if (!StarImageRect) return;
  clay::Tweens::Kill(StarImageRect.Get());
  clay::Ref<clay::RectTransform> row = StarImageRect;
  // The row is switched off only on completion, so that it stays visible while sinking.
  clay::Tween::AnchorPosAxis(*StarImageRect, 1, kStarsHiddenY, 0.3f).OnComplete([row] {
    if (row) row->GetObject().SetActive(false);
  });
}

}  // namespace Pantrovia
