#pragma once
// The screen's size in pixels, as the host reports it (the window, or the driver's --size).
namespace clay {

class Screen {
 public:
  static int Width();
  static int Height();
  /// Host side; sizes below one pixel are taken as one.
  static void SetSize(int width, int height);
};

}  // namespace clay
