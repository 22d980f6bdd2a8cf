#pragma once
// The screen's size in pixels, as the host reports it (the window, or the driver's --size), and the
// orientations the game allows a phone to turn to (a window has none; the game's choice is kept).
namespace clay {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
 public:
  static int Width();
  static int Height();
  /// Host side; sizes below one pixel are taken as one.
  static void SetSize(int width, int height);

  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  /// Under AutoRotation, the orientations the device may turn to. All are allowed until set.
  struct AllowedRotations {
    bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
    bool operator==(const AllowedRotations&) const = default;
  };
  static AllowedRotations Rotations();
  static void SetRotations(AllowedRotations rotations);
};

}  // namespace clay
