#pragma once
// A debug build's picture of a sectioned file stream, drawn over everything: the file as five rows of a
// fifth each, its sections in green (red where a section runs into the next), a marker at each section's
// current position, its recent reads in yellow and writes in blue fading out, a label per section in one
// of five text modes, and a row of buttons: "<" and ">" change the text mode, "SH:" switches the modes'
// automatic turn, "SCL" and "MOV" scale and move the panel by dragging, "X" switches the drawer off.
//
//   auto* drawer = object.AddComponent<SectionedFileStreamDebugDrawer>();
//   stream.SetDebugger(drawer->Debugger());
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "framework/content/download/sectioned_file_stream.h"
#include "framework/core/timer/timer_system.h"

namespace Tovaro::Orn {

class SectionedFileStreamDebugDrawer : public clay::Component, public ISectionedFileStreamDebugger {
 public:
  enum class TextMode { Index = 0, Start = 1, StartPercent = 2, Size = 3, SizePercent = 4 };
  BOOST_DESCRIBE_NESTED_ENUM(TextMode, Index, Start, StartPercent, Size, SizePercent)

  static constexpr glm::vec4 kSectionColor{0.2f, 0.75f, 0.3f, 0.9f}, kOverflowedColor{0.9f, 0.2f, 0.2f, 0.9f};
  static constexpr glm::vec4 kReadColor{1, 0.9f, 0.2f, 1}, kWriteColor{0.25f, 0.45f, 1, 1};

  /// The panel's lower left corner as a share of the screen.
  glm::vec2 viewPortAnchor{0.1f, 0.1f};
  float scale = 1;
  /// The panel's width as a share of its natural width.
  float widthSize = 1;
  bool textModeShuffle = true;
  float shuffleInterval = 3;
  float readWriteFadeTime = 3;
  TextMode textMode = TextMode::Index;
  /// A line of the owner's own under the panel.
  std::string extraInfo;

  /// What a stream is given; it may outlive the drawer.
  std::shared_ptr<ISectionedFileStreamDebugger> Debugger();
  void SetTarget(SectionedFileStream* stream) override;
  /// Any thread.
  void OnAction(const DebugActionInfo& info) override;

  /// One section's label in the current text mode, for a file of `length` bytes.
  static std::string Label(TextMode mode, int index, const DebugBaseInfo& section, int64_t length);
  static TextMode Next(TextMode mode, int step);
  /// The panel in screen pixels on a screen of that size.
  clay::Rect Panel(glm::vec2 screen) const;
  /// The screen rectangles of the buttons, in their order: "<", ">", "SH:", "SCL", "MOV", "X".
  std::vector<clay::Rect> Buttons(glm::vec2 screen) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Shared {
    std::mutex lock;
    SectionedFileStream* target = nullptr;
    std::vector<DebugActionInfo> actions;
    void SetTarget(SectionedFileStream* stream);
    void Add(const DebugActionInfo& info);
  };
  class Forwarder;
  void Draw(glm::vec2 screen);
  void HandleTouches(glm::vec2 screen);

  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
  TimerSystem::Timer _shuffle;
  int _dragging = -1;  // the button being dragged: 3 scale, 4 move
  glm::vec2 _dragFrom{0};

 public:
  BOOST_DESCRIBE_CLASS(SectionedFileStreamDebugDrawer, (clay::Component),
                       (viewPortAnchor, scale, widthSize, textModeShuffle, shuffleInterval, readWriteFadeTime,
                        textMode, extraInfo),
                       (), ())
};

}  // namespace Tovaro::Orn
