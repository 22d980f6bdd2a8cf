/*
 * Plays a list of child tweens as one tween on a shared timeline. The Sequence methods build that
 * timeline by placing children, shifting them or lengthening it, and keep duration equal to its
 * length. During play, Apply turns the eased progress into a timeline time and Visit moves each
 * child to its own local time. Children are adopted on placing and are then driven from here, so
 * they have to be placed before they start.
 */
#include "engine/flow/sequence.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"

namespace clay {
namespace flow_detail {

std::shared_ptr<TweenCore> MakeCall(FlowOwner owner, float seconds, std::function<void()> action);

namespace {

class SequenceCore final : public TweenCore {
 public:
  struct Child {
    std::shared_ptr<TweenCore> tween;
    // Timeline seconds at which the child's own delay begins, not its motion.
    double start = 0;
    double visited = -1;  // the child time it was last moved to; -1 when before its start
  };

  /// Places `tween` at `start`; false, with an error logged, when it cannot go in a sequence.
  bool Place(const std::shared_ptr<TweenCore>& tween, double start) {
    const char* problem = nullptr;
    if (!tween || tween->IsKilled())
      problem = "it is empty or killed";
    else if (tween.get() == this)
      problem = "a sequence cannot hold itself";
    else if (tween->InSequence())
      problem = "it is in a sequence already";
    else if (tween->Started())
      problem = "it has started already; place tweens in the frame they are made";
    if (problem) {
      LogError("{}: cannot place a tween: {}", Where(), problem);
      return false;
    }
    // A negative loop count means endless, which would leave the timeline without an end to append
    // at.
    if (tween->loops < 0) {
      LogError("{}: an endless tween cannot be placed; it plays once", Where());
      tween->loops = 1;
    }
    tween->AdoptIntoSequence();
    Child c{tween, start};
    // Kept in order of start, in order of placing among equals: forward play visits them in this order.
    auto at = std::upper_bound(_children.begin(), _children.end(), start,
                               [](double s, const Child& other) { return s < other.start; });
    _children.insert(at, std::move(c));
    // A tween placed at 1 with delay 0.5 and full duration 2 ends at 3.5. One that ends earlier
    // than the present length leaves it unchanged.
    _length = std::max(_length, start + tween->delay + tween->FullDuration());
    duration = float(_length);
    lastStart = start;
    return true;
  }

  void Shift(double by) {
    for (auto& c : _children) c.start += by;
    _length += by;
    duration = float(_length);
  }

  void Lengthen(double by) {
    _length += by;
    duration = float(_length);
  }

  double Length() const { return _length; }
  double lastStart = 0;

  void Release() override {
    for (auto& c : _children) {
      c.tween->Drop();
      c.tween->Release();
    }
    _children.clear();
    TweenCore::Release();
  }

 protected:
  void Apply(float eased, int loop, bool atStart, bool atEnd) override {
    // The ends are taken exactly rather than from the eased value, which might miss them by
    // rounding. In between, 0.25 on a 4 second timeline is second 1.
    double time = atEnd ? _length : atStart ? 0 : double(eased) * _length;
    // Yoyo is left out because its timeline runs backwards from where it stands instead of
    // starting over.
    if (loop != _loop && loopType != LoopType::Yoyo) {
      // A new loop starts the timeline again: everything goes back to its start first.
      for (auto it = _children.rbegin(); it != _children.rend(); ++it) Rewind(*it);
      _time = 0;
    }
    _loop = loop;
    bool forward = time >= _time;
    _time = time;
    if (forward) {
      // The size and the killed state are tested again for each child, since a callback may kill
      // the sequence and Release empties the list.
      for (size_t i = 0; i < _children.size() && !IsKilled(); ++i) Visit(_children[i], time);
    } else {
      // Backward play visits later children first. The test comes before the decrement, so the
      // unsigned index covers the last element down to 0.
      for (size_t i = _children.size(); i-- > 0 && !IsKilled();) Visit(_children[i], time);
    }
  }

 private:
  void Rewind(Child& c) {
    // Children that were not reached have nothing to undo.
    if (c.visited >= 0 && !c.tween->IsKilled()) c.tween->Rewind(false);
    c.visited = -1;
  }

  void Visit(Child& c, double time) {
    // Held: a child's callback may kill the whole sequence.
    std::shared_ptr<TweenCore> t = c.tween;
    if (t->IsKilled()) return;
    if (!t->Alive()) return t->Drop();
    // At time 2.5, a child with start 1 and delay 0.5 is at local time 1.
    double local = time - c.start - t->delay;
    if (local < 0) return Rewind(c);
    // A large step past the child's end still lands exactly on its end, and the equality test
    // below then leaves a finished child alone.
    local = std::min(local, t->FullDuration());
    if (local == c.visited) return;
    // Written before Goto, because a callback in there may empty the list and with it destroy c.
    c.visited = local;
    t->Goto(local);
  }

  std::vector<Child> _children;
  double _length = 0;
  double _time = 0;
  int _loop = 0;
};

// The cast holds because Create is what gives a Sequence its core, always a SequenceCore. Callers
// check for an empty sequence first.
SequenceCore& CoreOf(Tween& t) { return static_cast<SequenceCore&>(*t.Core()); }

std::shared_ptr<TweenCore> Shared(const Tween& t) {
  return t.Core() ? t.Core()->shared_from_this() : nullptr;
}

}  // namespace
}  // namespace flow_detail

using flow_detail::CoreOf;
using flow_detail::Shared;

Sequence Sequence::Create(FlowOwner owner) {
  auto core = std::make_shared<flow_detail::SequenceCore>();
  core->owner = owner;
  if (SlotOwner* o = owner.Target()) core->target = static_cast<const void*>(o);
  core->ease.ease = Ease::Linear;
  // Registered while still empty; the calls chained after Create fill the timeline.
  flow_detail::Register(core);
  return Sequence(core);
}

Sequence& Sequence::Append(Tween tween) {
  if (_core) CoreOf(*this).Place(Shared(tween), CoreOf(*this).Length());
  return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
  if (!_core || !tween.Core()) return *this;
  auto& seq = CoreOf(*this);
  auto t = Shared(tween);
  double length = t->delay + t->FullDuration();
  // An endless tween has no finite length, so the room made is that of the single play Place cuts
  // it down to.
  if (!std::isfinite(length)) length = t->delay + t->duration;
  // The others move first; shifting after placing would move the new tween as well.
  seq.Shift(length);
  seq.Place(t, 0);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (_core) CoreOf(*this).Place(Shared(tween), CoreOf(*this).lastStart);
  return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
  if (_core) CoreOf(*this).Place(Shared(tween), std::max(0.f, seconds));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // No child is added: on a 2 second timeline, an interval of 0.5 makes the next Append start at
  // 2.5.
  if (_core) CoreOf(*this).Lengthen(std::max(0.f, seconds));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (_core) CoreOf(*this).Shift(std::max(0.f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (!_core) return *this;
  auto& seq = CoreOf(*this);
  // The callback shares the sequence's owner, so it dies with it.
  seq.Place(flow_detail::MakeCall(seq.owner, 0, std::move(callback)), seq.Length());
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  if (!_core) return *this;
  auto& seq = CoreOf(*this);
  // A time past the present end lengthens the timeline: at 5 on a 2 second sequence, it becomes at
  // least 5 long.
  seq.Place(flow_detail::MakeCall(seq.owner, 0, std::move(callback)), std::max(0.f, seconds));
  return *this;
}

}  // namespace clay
