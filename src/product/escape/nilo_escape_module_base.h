#pragma once
// The back key. On a phone the system back key reaches the game as the Escape key; exactly one handler
// component reacts to it. Before the handler's own reaction, a stack of extra handlers pushed by other
// components runs, newest first: an action always lets the press go on, an interrupt that answers true
// ends it there.
//
//   handler->AddExtraEscape(this, [this] { RecordPlayTime(); });
//   handler->AddExtraEscapeWithInterupt(this, [this] { return CloseMyPanel(); });
//   handler->RemoveExtraEscape(this);
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/ref_object.h"

namespace Tovaro::Product {

/// What an extra handler runs: an action (never swallows the press) or an interrupt (true: handled).
using EscapeAction = std::function<void()>;
using EscapeInterrupt = std::function<bool()>;
/// Shared so that one pushed callable can be removed by identity, as a delegate would be.
using EscapeCallable =
    std::variant<std::monostate, std::shared_ptr<EscapeAction>, std::shared_ptr<EscapeInterrupt>>;

/// One extra handler: its owner (the identity used for removal) and what it runs.
struct NiloEscapeExtraObject {
  NiloEscapeExtraObject(Orn::RefObject ref, EscapeCallable onEscape)
      : Ref(std::move(ref)), OnEscape(std::move(onEscape)) {}
  Orn::RefObject Ref;
  EscapeCallable OnEscape;
};

class NiloEscapeModuleBase : public clay::Component {
 public:
  static constexpr const char* kEscapeKey = "Escape";
  static constexpr float kClearDeadInterval = 10.0f;

  /// A handler reacts to the back key only while active.
  bool IsActive = false;
  /// Oldest first; the walk starts at the newest.
  std::vector<NiloEscapeExtraObject> extraObjs;

  void InitEscape() { IsActive = true; }

  /// Pushes an action that runs on every press and never ends it. The returned handle removes exactly it.
  std::shared_ptr<EscapeAction> AddExtraEscape(Orn::RefObject thisObj, EscapeAction action);
  /// Pushes an interrupt; when it answers true the press ends there.
  std::shared_ptr<EscapeInterrupt> AddExtraEscapeWithInterupt(Orn::RefObject thisObj, EscapeInterrupt fn);
  /// Removes every extra handler of that owner.
  void RemoveExtraEscape(const Orn::RefObject& thisObj);
  /// Removes the owner's entries that hold that very callable.
  void RemoveExtraEscape(const Orn::RefObject& thisObj, const EscapeCallable& fn);

  /// The press: the extra handlers newest first, then OnEscapeClick unless one swallowed it.
  void EscapeHandler();
  /// Drops the entries pushed without an owner.
  void ClearDeadObjs();

  // The frame loop's callbacks. Start is the first frame: Init and the clean-up timer.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  virtual void Init() {}
  /// The handler's own reaction to a press.
  virtual void OnEscapeClick() = 0;
};

BOOST_DESCRIBE_STRUCT(NiloEscapeModuleBase, (clay::Component), (IsActive))

}  // namespace Tovaro::Product
