/*
 * Keeps the screen size and the rotation choices in file-level variables shared by all callers, so
 * a value set shows at the next read.
 */
#include "engine/input/screen.h"

#include <algorithm>

namespace clay {
namespace {

// The driver's default size until the host says otherwise.
int gWidth = 1280;
int gHeight = 720;
ScreenOrientation gOrientation = ScreenOrientation::AutoRotation;
Screen::AllowedRotations gRotations;

}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }

// Clamping keeps both sizes at 1 or more: (0, -5) becomes 1 by 1, and a ratio of the two never
// divides by zero.
void Screen::SetSize(int width, int height) {
  gWidth = std::max(1, width);
  gHeight = std::max(1, height);
}

ScreenOrientation Screen::Orientation() { return gOrientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { gOrientation = orientation; }
Screen::AllowedRotations Screen::Rotations() { return gRotations; }
void Screen::SetRotations(AllowedRotations rotations) { gRotations = rotations; }

}  // namespace clay
