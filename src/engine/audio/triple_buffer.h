#pragma once
// Hands a value from one writer thread to one reader thread without a lock. The writer fills Back() and
// publishes it; the reader takes the newest published value when it wants one. Each side owns one slot, the
// third is the one in passing, so neither ever waits and the reader never sees a half-written value.
#include <atomic>
#include <cstdint>

namespace clay {

template <typename T>
class TripleBuffer {
 public:
  // Writer side.
  T& Back() { return _slots[_back]; }
  void Publish() { _back = _middle.exchange(uint8_t(_back | kFresh), std::memory_order_acq_rel) & kIndex; }

  // Reader side.
  /// Takes the newest published value, if one came since the last take. True when Front() changed.
  bool Take() {
    if (!(_middle.load(std::memory_order_relaxed) & kFresh)) return false;
    _front = _middle.exchange(_front, std::memory_order_acq_rel) & kIndex;
    return true;
  }
  const T& Front() const { return _slots[_front]; }

 private:
  static constexpr uint8_t kIndex = 3;
  static constexpr uint8_t kFresh = 4;

  T _slots[3];
  uint8_t _back = 0;
  std::atomic<uint8_t> _middle{1};
  uint8_t _front = 2;
};

}  // namespace clay
