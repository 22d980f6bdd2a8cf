#pragma once
// A tween of one value read and written through accessors: floats, vectors and colours. The transform
// tweens and Tween::To are built on it.
#include <functional>

#include "engine/flow/tween_core.h"

namespace clay {
namespace flow_detail {

template <typename T>
class ValueTween final : public TweenCore {
 public:
  std::function<T()> get;
  std::function<void(T)> set;
  T endValue{};  // as given: a change when relative or blendable
  /// Adds its change since the last step to the present value, so that several on one value sum.
  bool blendable = false;

  void MakeFrom() override {
    if (blendable) return TweenCore::MakeFrom();
    T current{};
    if (!Access([&] { current = get(); })) return;
    _start = relative ? current + endValue : endValue;
    _end = current;
    _startupDone = true;
    Access([&] { set(_start); });
  }

  void Release() override {
    get = nullptr;
    set = nullptr;
    TweenCore::Release();
  }

 protected:
  void Startup() override {
    if (blendable) {
      _start = T{};
      _end = endValue;
      _last = T{};
      return;
    }
    if (!Access([&] { _start = get(); })) return;
    _end = relative ? _start + endValue : endValue;
  }

  void Apply(float eased, int loop, bool atStart, bool atEnd) override {
    T v = atEnd ? _end : atStart ? _start : _start + (_end - _start) * eased;
    if (loopType == LoopType::Incremental && loop > 0) v = v + (_end - _start) * float(loop);
    if (blendable) {
      T delta = v - _last;
      _last = v;
      Access([&] { set(get() + delta); });
      return;
    }
    Access([&] { set(v); });
  }

 private:
  T _start{}, _end{}, _last{};
};

template <typename T>
std::shared_ptr<ValueTween<T>> MakeValueTween(FlowOwner owner, std::function<T()> get,
                                              std::function<void(T)> set, T end, float duration) {
  auto t = std::make_shared<ValueTween<T>>();
  t->owner = owner;
  if (SlotOwner* o = owner.Target()) t->target = static_cast<const void*>(o);
  t->get = std::move(get);
  t->set = std::move(set);
  t->endValue = end;
  t->duration = duration;
  Register(t);
  return t;
}

}  // namespace flow_detail

template <typename T>
Tween Tween::To(FlowOwner owner, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  return Tween(flow_detail::MakeValueTween<T>(owner, std::move(get), std::move(set), end, duration));
}

}  // namespace clay
