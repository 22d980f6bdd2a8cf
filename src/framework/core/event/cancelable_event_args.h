#pragma once
// Arguments of an event that a handler may cancel (a window's open or close).
struct CancelableEventArgs {
  bool Canceled = false;
};
