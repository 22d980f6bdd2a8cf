#pragma once
// A sequence places tweens, intervals and callbacks on one timeline and plays it as one tween: it loops,
// eases (over the whole; Linear by default), pauses and is killed as one. A tween placed in a sequence
// is driven by it alone; add it in the frame it is made, before it starts.
//
//   Sequence::Create(this)
//       .Append(Tween::MoveY(t, 0.15f, 0.3f).SetRelative())
//       .Append(Tween::LocalRotate(t, {-180, 0, 0}, 0.3f, RotateMode::LocalAxisAdd))
//       .Join(Tween::Scale(t, 1.1f, 0.3f))
//       .AppendCallback([this] { Flipped(); });
#include "engine/flow/tween.h"

namespace clay {

class Sequence : public Tween {
 public:
  Sequence() = default;
  /// An empty sequence owned by `owner`.
  static Sequence Create(FlowOwner owner);

  /// At the end of the timeline.
  Sequence& Append(Tween tween);
  /// At the start, moving everything else later.
  Sequence& Prepend(Tween tween);
  /// At the same time as the last one placed.
  Sequence& Join(Tween tween);
  /// At `seconds` from the start.
  Sequence& Insert(float seconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

 private:
  explicit Sequence(std::shared_ptr<flow_detail::TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace clay
