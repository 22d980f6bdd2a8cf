#pragma once
// The last few debug messages as red text at the foot of the screen, within its lower half, in debug builds
// and in the editor; in every build each message also goes to the engine console.
//
//   ScreenDebug::Log(fmt::format("bundle {} loaded", name));
#include <deque>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/layout_group.h"

namespace Tovaro::Orn {

class ScreenDebug : public clay::Component {
 public:
  static constexpr const char* kObjectName = "&Orn_ScreenDebug";
  static constexpr int kDefaultCount = 5;

  /// The label's look: colour, size in pixels and where the text stands in the lower half.
  struct GuiStyle {
    glm::vec4 color{1, 0, 0, 1};
    float fontSize = 30;
    clay::TextAnchor alignment = clay::TextAnchor::LowerCenter;
  };

  /// The instance, created on "&Orn_ScreenDebug" (kept across scene loads) on first use.
  static ScreenDebug& GetIns();
  static void SetGuiStyle(const GuiStyle& gs) { GetIns()._gs = gs; }
  /// The most messages shown; at least one.
  static void SetMaximumMessageCount(int count) { GetIns()._count = count < 1 ? 1 : count; }
  static void Log(std::string_view s) { GetIns().PrintInfo(s); }

  /// Writes to the console; in a debug build or the editor also shows it, pushing out the oldest.
  void PrintInfo(std::string_view s);
  const std::string& Shown() const { return _debugString; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::string _debugString;
  int _count = kDefaultCount;
  std::deque<std::string> _debugList;
  GuiStyle _gs;
};

BOOST_DESCRIBE_STRUCT(ScreenDebug, (clay::Component), ())

}  // namespace Tovaro::Orn
