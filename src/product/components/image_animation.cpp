/*
 * A countdown in playTimeLeft drives the frames. Play picks a sequence by name and sets start,
 * target and step; Update counts down and moves curSpriteIndex once the time has run out. A pause
 * is an infinite countdown, which no subtraction shortens, so it needs no flag of its own.
 */
#include "product/components/image_animation.h"

#include "engine/base/clock.h"
#include "engine/scene/object.h"

namespace Tovaro::Product {

bool ImageAnimation::IsEndOfCurAnimation() const {
  const Data* cur = CurAnimation();
  return !cur || curSpriteIndex + 1 == int(cur->sprites.size());
}

void ImageAnimation::Awake() {
  _graphic = GetObject().GetComponent<clay::Image>();
  if (!autoPlayAnimName.empty()) Play(autoPlayAnimName, false, autoPlayLoop);
}

void ImageAnimation::Show(const Data& data, int index) {
  if (auto* image = _graphic.Get(); image && index >= 0 && index < int(data.sprites.size()))
    image->sprite = data.sprites[size_t(index)];
}

void ImageAnimation::Play(const std::string& animName, bool reverse, bool looping) {
  const Data* found = nullptr;
  for (size_t i = 0; i < dataList.size() && !found; ++i)
    if (dataList[i].name == animName) {
      found = &dataList[i];
      _cur = int(i);
    }
  if (!found) return;
  int last = int(found->sprites.size()) - 1;
  // With four sprites, reverse runs from 3 to 0 in steps of -1. An empty sequence gives last = -1,
  // which Show ignores, and Update returns before using it.
  curSpriteIndex = reverse ? last : 0;
  tarSpriteIndex = reverse ? 0 : last;
  playFlag = reverse ? -1 : 1;
  Show(*found, curSpriteIndex);
  loop = looping;
  playTimeLeft = found->fps > 0 ? 1.0f / float(found->fps) : kPaused;
}

void ImageAnimation::Goto(const std::string& animName, int spriteIndex) {
  if (spriteIndex < 0) return;
  for (auto& d : dataList) {
    if (d.name != animName) continue;
    if (spriteIndex >= int(d.sprites.size())) return;
    // Clearing loop outlasts the pause: a later Play() goes on from the playing sequence's own
    // index and stops at tarSpriteIndex.
    loop = false;
    playTimeLeft = kPaused;
    Show(d, spriteIndex);
  }
}

void ImageAnimation::Stop(bool removeAnimation) {
  if (!removeAnimation) {
    playTimeLeft = kPaused;
    return;
  }
  _cur = -1;
  curSpriteIndex = 0;
  tarSpriteIndex = 0;
  loop = false;
  playTimeLeft = 0;
}

void ImageAnimation::Update() {
  const Data* cur = CurAnimation();
  if (!cur || cur->sprites.empty()) return;
  // A sequence played once rests on its target frame; a looping one passes here and wraps below.
  if (!loop && curSpriteIndex == tarSpriteIndex) return;
  if (playTimeLeft > 0) {
    playTimeLeft -= clay::Clock::DeltaTime();
    return;
  }
  // The overshoot carries over, so the rate holds on average whatever the frame times.
  playTimeLeft += cur->fps > 0 ? 1.0f / float(cur->fps) : kPaused;
  if (curSpriteIndex == tarSpriteIndex) {
    // A pass ended: the next one starts at the sequence's own first frame, in either direction.
    curSpriteIndex = playFlag > 0 ? 0 : int(cur->sprites.size()) - 1;
  } else {
    curSpriteIndex += playFlag;
  }
  Show(*cur, curSpriteIndex);
}

}  // namespace Tovaro::Product
