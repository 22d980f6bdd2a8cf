#pragma once
// The error a sound that cannot be read or played throws. Its text names the sound and the remedy.
#include <stdexcept>

namespace clay {

class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace clay
