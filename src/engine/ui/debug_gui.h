#pragma once
// Immediate-mode labels and boxes for debug tools: call Label or Box each frame from anywhere (an Update,
// a system) and it is drawn over everything for that frame only, text on a dark backing, or with a dark
// shadow under each letter where the scene must show through. ASCII is drawn in the built-in pixel font;
// a label with other characters (the game's Chinese log lines) is laid out by the UI's fonts once they
// are installed, so it reads as the game's own text does.
//
//   DebugGui::Label({8, 8, 300, 24}, fmt::format("{} draws", stats.drawCalls));
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh.h"

namespace clay {

class TexturePage;
namespace render {
class Material;
}

class DebugGui {
 public:
  static constexpr float kDefaultSize = 16;  // pixels high

  /// A label in screen pixels from the bottom left, its text placed in the rectangle by `alignment`;
  /// lines that would stand above its top are not drawn. Without `backing` the text has no box behind
  /// it, only a shadow, so what lies under it stays in sight.
  static void Label(Rect screenRect, std::string text, glm::vec4 color = glm::vec4(1),
                    float size = kDefaultSize, TextAnchor alignment = TextAnchor::UpperLeft,
                    bool backing = true);
  /// A filled rectangle in screen pixels from the bottom left, drawn in the order asked with the labels.
  static void Box(Rect screenRect, glm::vec4 color);
  /// A labelled button on a dark box: drawn this frame, true when a touch ended inside it this frame.
  static bool Button(Rect screenRect, std::string text, float size = kDefaultSize);

  /// Frame loop side: labels asked for during a frame become the shown ones at its end.
  static void EndFrame();

  /// Part of the shown labels drawn from one page with one material, in screen pixels.
  struct Run {
    std::shared_ptr<TexturePage> page;
    /// Null for the pixel font's page, drawn plainly; the fonts' text material otherwise.
    std::shared_ptr<render::Material> material;
    UIMesh mesh;
  };
  /// The labels of the last whole frame, in the order they were asked for.
  static const std::vector<Run>& ShownRuns();
  /// Every run's triangles as one mesh in screen pixels (where the labels stand).
  static const UIMesh& ShownMesh();
  /// The pixel font's page.
  static std::shared_ptr<TexturePage> Page();
  static size_t ShownCount();
  static void Reset();
};

}  // namespace clay
