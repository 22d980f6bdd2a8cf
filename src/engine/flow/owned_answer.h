#pragma once
// A link another part asks through (where customers walk, which camera is the UI's), bound to the owner
// that answers it, like an owned callback slot: once the owner is gone the owner's function is never run
// and the link gives its fallback instead.
#include <utility>

#include "engine/flow/owner.h"

namespace clay {

/// Answers with `fn` while its owner lives; `otherwise` takes the same arguments and gives what
/// a gone owner answers, in the type `fn` answers.
template <typename F, typename G>
struct OwnedOrFn {
  FlowOwner owner;
  F fn;
  G otherwise;
  template <typename... A>
  auto operator()(A&&... args) const -> decltype(fn(std::forward<A>(args)...)) {
    if (owner.Alive()) return fn(std::forward<A>(args)...);
    return otherwise(std::forward<A>(args)...);
  }
};

///   floor.UIRoot = clay::OwnedOr(this, [this] { return UIRoot.Get(); }, [] { return nullptr; });
template <typename F, typename G>
OwnedOrFn<F, G> OwnedOr(FlowOwner owner, F fn, G otherwise) {
  return {owner, std::move(fn), std::move(otherwise)};
}

}  // namespace clay
