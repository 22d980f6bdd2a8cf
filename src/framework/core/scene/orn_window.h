#pragma once
// The window base: an open or closed panel with cancelable open and close events, completion events and
// open and close animations that subclasses replace (calling the completion when their animation ends).
// Opening and closing leave the window stack alone; callers keep it with WindowSystem.
//
//   window->OnClose.Add([](OrnWindow&, CancelableEventArgs& e) { e.Canceled = !SavedYet(); });
//   window->Open();
#include <boost/describe.hpp>

#include <functional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "framework/core/event/cancelable_event_args.h"

namespace Tovaro::Orn {

class OrnWindow : public clay::Component {
 public:
  /// Raised before opening; a handler that sets Canceled keeps the window closed.
  clay::Signal<OrnWindow&, CancelableEventArgs&> OnOpen;
  clay::Signal<OrnWindow&> OnOpenComplete;
  /// Raised before closing; a handler that sets Canceled keeps the window open.
  clay::Signal<OrnWindow&, CancelableEventArgs&> OnClose;
  /// Raised when the close animation has ended, before the window's object is deactivated.
  clay::Signal<OrnWindow&> OnCloseComplete;

  bool IsOpen() const { return _isOpen; }
  void Open();
  void Close();

 protected:
  OrnWindow() = default;
  /// Plays the opening; the base completes at once.
  virtual void PlayOpenAnimation(std::function<void()> complete) { complete(); }
  virtual void PlayCloseAnimation(std::function<void()> complete) { complete(); }
  void SetIsOpen(bool open) { _isOpen = open; }

 private:
  bool _isOpen = false;
};

BOOST_DESCRIBE_STRUCT(OrnWindow, (clay::Component), ())

}  // namespace Tovaro::Orn
