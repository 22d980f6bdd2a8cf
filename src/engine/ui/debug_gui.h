#pragma once
// Immediate-mode labels and boxes for debug tools: call Label or Box each frame from anywhere (an Update,
// a system) and it is drawn over everything for that frame only, text in the built-in pixel font on a
// dark backing.
//
//   DebugGui::Label({8, 8, 300, 24}, fmt::format("{} draws", stats.drawCalls));
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh.h"

namespace clay {

class TexturePage;

class DebugGui {
 public:
  static constexpr float kDefaultSize = 16;  // pixels high

  /// A label in screen pixels from the bottom left, its text at the top left of the rectangle.
  static void Label(Rect screenRect, std::string text, glm::vec4 color = glm::vec4(1),
                    float size = kDefaultSize);
  /// A filled rectangle in screen pixels from the bottom left, drawn in the order asked with the labels.
  static void Box(Rect screenRect, glm::vec4 color);

  /// Frame loop side: labels asked for during a frame become the shown ones at its end.
  static void EndFrame();
  /// The labels of the last whole frame as one mesh in screen pixels; its page is the pixel font's.
  static const UIMesh& ShownMesh();
  static std::shared_ptr<TexturePage> Page();
  static size_t ShownCount();
  static void Reset();
};

}  // namespace clay
