#pragma once
// A frame player: named sprite sequences shown on the UI image of its object at a fixed rate, forward
// or backward, once or looping. A looping sequence starts each pass again at its own first frame.
#include <boost/describe.hpp>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

namespace Tovaro::Product {

struct ImageAnimationData {
  std::string name;
  std::vector<std::shared_ptr<const clay::Sprite>> sprites;
  int fps = 12;
};
BOOST_DESCRIBE_STRUCT(ImageAnimationData, (), (name, sprites, fps))

class ImageAnimation : public clay::Component {
 public:
  using Data = ImageAnimationData;
  static constexpr float kPaused = std::numeric_limits<float>::infinity();

  std::vector<Data> dataList;
  /// A sequence to start when the component wakes.
  std::string autoPlayAnimName;
  bool autoPlayLoop = false;

  /// The playing sequence, or null.
  const Data* CurAnimation() const {
    return _cur >= 0 && _cur < int(dataList.size()) ? &dataList[size_t(_cur)] : nullptr;
  }
  int CurrentSpriteIndex() const { return curSpriteIndex; }
  /// No sequence, or its last frame is shown.
  bool IsEndOfCurAnimation() const;

  /// Starts the first sequence of that exact name; an unknown name changes nothing.
  void Play(const std::string& animName, bool reverse, bool loop);
  /// Resumes a paused sequence on the next frame.
  void Play() { playTimeLeft = 0; }
  /// Shows one frame of the named sequence and pauses; the playing sequence and index stay.
  void Goto(const std::string& animName, int spriteIndex);
  /// True: forgets the sequence; false: only pauses.
  void Stop(bool removeAnimation);

  void Awake() override;
  void Update() override;

  int tarSpriteIndex = 0;
  int curSpriteIndex = 0;
  int playFlag = 1;
  float playTimeLeft = kPaused;
  bool loop = false;

 private:
  void Show(const Data& data, int index);
  int _cur = -1;  // an index, so that a changed list never leaves it dangling
  clay::Ref<clay::Image> _graphic;
};

BOOST_DESCRIBE_STRUCT(ImageAnimation, (clay::Component), (dataList, autoPlayAnimName, autoPlayLoop))

}  // namespace Tovaro::Product
