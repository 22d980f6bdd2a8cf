// The component half of ThreadHelper; the static half (thread_helper.cpp) needs no scene.
#include "engine/scene/object.h"
#include "framework/core/thread/thread_helper.h"

namespace Tovaro::Orn {

void ThreadHelper::Awake() {
  {
    auto& r = Record();
    std::lock_guard lock(r.mutex);
    if (!r.id) {
      r.id = std::this_thread::get_id();
      clay::Object::DontDestroyOnLoad(&GetObject());
      return;
    }
  }
  clay::Object::Destroy(this);
}

}  // namespace Tovaro::Orn
