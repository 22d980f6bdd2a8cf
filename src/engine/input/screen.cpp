#include "engine/input/screen.h"

#include <algorithm>

namespace clay {
namespace {

// The driver's default size until the host says otherwise.
int gWidth = 1280;
int gHeight = 720;

}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }

void Screen::SetSize(int width, int height) {
  gWidth = std::max(1, width);
  gHeight = std::max(1, height);
}

}  // namespace clay
