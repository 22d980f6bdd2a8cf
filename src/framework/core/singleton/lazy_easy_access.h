#pragma once
// A plain object made on the first access of Ins() with its parameterless constructor, kept for the
// rest of the process (Reset forgets it, for tests and the driver between runs).
//
//   class WindowSystem : public LazyEasyAccess<WindowSystem> { ... };
//   WindowSystem::Ins().AddToStack(window);
#include <memory>

namespace Tovaro::Orn {

template <typename T>
class LazyEasyAccess {
 public:
  static T& Ins() {
    if (!_ins) _ins = std::make_unique<T>();
    return *_ins;
  }
  /// Drops the instance; the next Ins() makes a fresh one.
  static void Reset() { _ins.reset(); }

 private:
  static inline std::unique_ptr<T> _ins;
};

}  // namespace Tovaro::Orn
