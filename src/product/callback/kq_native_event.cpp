/*
 * Queues results as they arrive and empties the queue in Update.
 */
#include "product/callback/kq_native_event.h"

#include "engine/scene/object.h"

namespace Tovaro::Product {

void KQNativeEvent::OnAwake() { clay::Object::DontDestroyOnLoad(&GetObject()); }

void KQNativeEvent::DoVerifyCallback(const std::string& result) {
  if (!VerifyCallback.Empty()) callbacks.push_back(result);
}

void KQNativeEvent::Update() {
  while (!callbacks.empty()) {
    std::string result = std::move(callbacks.back());
    // Removed before Emit, so a result queued by a subscriber stays in the list and is delivered
    // by this same loop.
    callbacks.pop_back();
    if (!VerifyCallback.Empty()) VerifyCallback.Emit(result);
  }
}

}  // namespace Tovaro::Product
