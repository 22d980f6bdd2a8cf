/*
 * Turns an Escape key press into one walk over a stack of callables and, unless one stops it, the
 * subclass's own reaction. Update polls the key and calls EscapeHandler; the add methods push at
 * the back, where the walk begins. Entries whose owner is null leave during a walk or through the
 * timer that Start sets.
 */
#include "product/escape/nilo_escape_module_base.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "framework/core/timer/timer_system.h"

namespace Tovaro::Product {

// Repeated pushes are not merged: the same action added twice runs twice. The list and the caller
// share one pointer, which is what removal compares.
std::shared_ptr<EscapeAction> NiloEscapeModuleBase::AddExtraEscape(Orn::RefObject thisObj,
                                                                   EscapeAction action) {
  auto fn = std::make_shared<EscapeAction>(std::move(action));
  extraObjs.emplace_back(std::move(thisObj), fn);
  return fn;
}

std::shared_ptr<EscapeInterrupt> NiloEscapeModuleBase::AddExtraEscapeWithInterupt(Orn::RefObject thisObj,
                                                                                  EscapeInterrupt fn) {
  auto shared = std::make_shared<EscapeInterrupt>(std::move(fn));
  extraObjs.emplace_back(std::move(thisObj), shared);
  return shared;
}

void NiloEscapeModuleBase::RemoveExtraEscape(const Orn::RefObject& thisObj) {
  std::erase_if(extraObjs, [&](const NiloEscapeExtraObject& e) { return e.Ref == thisObj; });
}

void NiloEscapeModuleBase::RemoveExtraEscape(const Orn::RefObject& thisObj, const EscapeCallable& fn) {
  // Variant equality compares the kind and the pointer, so two separately pushed copies of one
  // lambda stay distinct.
  std::erase_if(extraObjs,
                [&](const NiloEscapeExtraObject& e) { return e.Ref == thisObj && e.OnEscape == fn; });
}

void NiloEscapeModuleBase::EscapeHandler() {
  if (!IsActive) return;
  // Walked by index from the end: a handler may push or remove entries while it runs.
  for (size_t i = extraObjs.size(); i-- > 0;) {
    // A handler may have shortened the list. If the one at index 4 of five leaves two entries,
    // indexes 3 and 2 are skipped and the walk resumes at 1.
    if (i >= extraObjs.size()) continue;
    if (extraObjs[i].Ref.IsNull()) {
      extraObjs.erase(extraObjs.begin() + std::ptrdiff_t(i));
      continue;
    }
    // The copy keeps the function alive if the handler removes its own entry while running.
    EscapeCallable callable = extraObjs[i].OnEscape;
    try {
      if (auto* action = std::get_if<std::shared_ptr<EscapeAction>>(&callable)) {
        if (*action && **action) (**action)();
      } else if (auto* interrupt = std::get_if<std::shared_ptr<EscapeInterrupt>>(&callable)) {
        // Leaves out the older entries and OnEscapeClick; an interrupt that throws counts as not
        // having handled the press.
        if (*interrupt && **interrupt && (**interrupt)()) return;
      }
    } catch (const std::exception& e) {
      clay::LogError("back key: an extra handler failed and the press goes on: {}", e.what());
    }
  }
  OnEscapeClick();
}

void NiloEscapeModuleBase::ClearDeadObjs() {
  std::erase_if(extraObjs, [](const NiloEscapeExtraObject& e) { return e.Ref.IsNull(); });
}

void NiloEscapeModuleBase::Start() {
  Init();
  Orn::TimerSystem::Interval(
      kClearDeadInterval, [this](int) { ClearDeadObjs(); }, this);
}

// An override has to call this, or the key is no longer polled.
void NiloEscapeModuleBase::Update() {
  if (clay::Input::GetKeyDown(kEscapeKey)) {
    clay::LogInfo("Android Escape Handling!!!");
    EscapeHandler();
  }
}

void NiloEscapeModuleBase::OnDestroy() { clay::LogInfo("Android Escape Destroying!!!"); }

}  // namespace Tovaro::Product
