/*
 * Records a stream's reads and writes and paints them over the screen together with its sections.
 * Streams reach the record through a Forwarder, which files each action in Shared under its lock.
 * Update handles the mouse first and then calls Draw, which drops faded actions, copies the rest
 * along with the section list, and paints from those copies. Panel and Buttons compute the layout
 * for both the hit test and the painting, so a click lands on the button that is seen.
 */
#include "framework/content/download/sectioned_file_stream_debug_drawer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/platform.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/debug_gui.h"

namespace Tovaro::Orn {
namespace {

constexpr float kReferenceHeight = 720;
constexpr float kNaturalWidth = 640, kButtonsHeight = 26, kRowHeight = 24, kRowGap = 4;
constexpr int kRows = 5;
const glm::vec4 kMarker{1, 1, 1, 1};
const glm::vec4 kRowBack{0.1f, 0.1f, 0.1f, 0.6f};

}  // namespace

/// What streams hold: it shares the drawer's record of its target and actions, so a stream may outlive
/// the drawer (and call it from its workers) without reaching a drawer that is gone.
class SectionedFileStreamDebugDrawer::Forwarder : public ISectionedFileStreamDebugger {
 public:
  explicit Forwarder(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}
  void SetTarget(SectionedFileStream* stream) override { _shared->SetTarget(stream); }
  void OnAction(const DebugActionInfo& info) override { _shared->Add(info); }

 private:
  std::shared_ptr<Shared> _shared;
};

// The pointer is not owned and Draw calls through it, so the target has to be replaced or set to
// null before its stream goes. The actions are dropped as well, since their positions refer to the
// previous stream's file.
void SectionedFileStreamDebugDrawer::Shared::SetTarget(SectionedFileStream* stream) {
  std::lock_guard guard(lock);
  target = stream;
  actions.clear();
}

void SectionedFileStreamDebugDrawer::Shared::Add(const DebugActionInfo& info) {
  std::lock_guard guard(lock);
  actions.push_back(info);
}

std::shared_ptr<ISectionedFileStreamDebugger> SectionedFileStreamDebugDrawer::Debugger() {
  return std::make_shared<Forwarder>(_shared);
}

void SectionedFileStreamDebugDrawer::SetTarget(SectionedFileStream* stream) { _shared->SetTarget(stream); }

void SectionedFileStreamDebugDrawer::OnAction(const DebugActionInfo& info) { _shared->Add(info); }

std::string SectionedFileStreamDebugDrawer::Label(TextMode mode, int index, const DebugBaseInfo& section,
                                                  int64_t length) {
  // A length of 0 gives 0% instead of a division by zero. A section starting at 250 of 1000 bytes
  // reads "<25.0%".
  auto percent = [&](int64_t v) { return length > 0 ? 100.0 * double(v) / double(length) : 0.0; };
  switch (mode) {
    case TextMode::Index:
      return fmt::format("#{}", index);
    case TextMode::Start:
      return fmt::format("<{}", section.startPos);
    case TextMode::StartPercent:
      return fmt::format("<{:.1f}%", percent(section.startPos));
    case TextMode::Size:
      return fmt::format("[{}]", section.length);
    case TextMode::SizePercent:
      return fmt::format("[{:.1f}%]", percent(section.length));
  }
  return {};
}

SectionedFileStreamDebugDrawer::TextMode SectionedFileStreamDebugDrawer::Next(TextMode mode, int step) {
  // The remainder keeps the sign of the sum, so stepping back from Index gives -1, which becomes
  // 4, SizePercent. Stepping on from SizePercent gives 5 % 5 = 0, Index again.
  int n = (int(mode) + step) % 5;
  return TextMode(n < 0 ? n + 5 : n);
}

clay::Rect SectionedFileStreamDebugDrawer::Panel(glm::vec2 screen) const {
  // Sizes are units of a 720-high screen. At scale 1 the panel is 26 + 5 * (24 + 4) = 166 units
  // high, which makes 332 pixels on a screen 1440 high.
  float k = screen.y / kReferenceHeight * scale;
  return {viewPortAnchor.x * screen.x, viewPortAnchor.y * screen.y, kNaturalWidth * widthSize * k,
          (kButtonsHeight + kRows * (kRowHeight + kRowGap)) * k};
}

std::vector<clay::Rect> SectionedFileStreamDebugDrawer::Buttons(glm::vec2 screen) const {
  float k = screen.y / kReferenceHeight * scale;
  clay::Rect panel = Panel(screen);
  std::vector<clay::Rect> out;
  float x = panel.x, y = panel.y + panel.height - kButtonsHeight * k;
  // The order is a contract: HandleTouches switches on these indices and Draw pairs them with its
  // names. With gaps of 6 the buttons start at 0, 34, 68, 130, 184 and 238 units, whatever
  // widthSize is.
  for (float w : {28.f, 28.f, 56.f, 48.f, 48.f, 28.f}) {
    out.push_back({x, y, w * k, (kButtonsHeight - 4) * k});
    x += (w + 6) * k;
  }
  return out;
}

void SectionedFileStreamDebugDrawer::Awake() {
  // A tool for developers: a build without debugging never shows it.
  if (!clay::Platform::IsDebugBuild()) SetEnabled(false);
}

void SectionedFileStreamDebugDrawer::OnEnable() {
  // With the shuffle off no timer is made, which is why OnDisable tests _shuffle before stopping
  // it.
  if (!textModeShuffle) return;
  _shuffle = TimerSystem::Interval(
      shuffleInterval, [this](int) { textMode = Next(textMode, 1); }, this);
}

void SectionedFileStreamDebugDrawer::OnDisable() {
  if (_shuffle) _shuffle->Stop(false);
  _shuffle.reset();
  // A drag must not survive being disabled, or it would go on from a stale _dragFrom once the
  // drawer is enabled again.
  _dragging = -1;
}

void SectionedFileStreamDebugDrawer::Update() {
  glm::vec2 screen(float(clay::Screen::Width()), float(clay::Screen::Height()));
  HandleTouches(screen);
  // The mouse may just have pressed "X", so the state is asked again and the panel vanishes in the
  // same frame.
  if (IsActiveAndEnabled()) Draw(screen);
}

void SectionedFileStreamDebugDrawer::HandleTouches(glm::vec2 screen) {
  glm::vec2 at = clay::Input::MousePosition();
  if (_dragging >= 0) {
    if (!clay::Input::GetMouseButton(0)) {
      _dragging = -1;
      return;
    }
    glm::vec2 delta = at - _dragFrom;
    // Moving the origin along makes each delta the movement since the last frame, so the additions
    // below don't count a distance twice.
    _dragFrom = at;
    // Dragging 50 pixels changes the scale by 0.25; the clamp keeps the panel from shrinking to
    // nothing or turning over.
    if (_dragging == 3) scale = std::clamp(scale + delta.y / 200, 0.25f, 4.f);
    // The anchor is a share of the screen, hence the division: 192 pixels on a width of 1920 move
    // it by 0.1.
    if (_dragging == 4) viewPortAnchor += delta / screen;
    return;
  }
  if (!clay::Input::GetMouseButtonDown(0)) return;
  auto buttons = Buttons(screen);
  for (int i = 0; i < int(buttons.size()); ++i) {
    if (!buttons[size_t(i)].Contains(at)) continue;
    switch (i) {
      case 0:
      case 1:
        textMode = Next(textMode, i == 0 ? -1 : 1);
        break;
      case 2:
        textModeShuffle = !textModeShuffle;
        // Stopping and starting again applies the flipped flag: OnDisable ends a running timer,
        // and OnEnable makes a new one only if the flag is now on.
        OnDisable();
        OnEnable();
        break;
      case 3:
      case 4:
        _dragging = i;
        _dragFrom = at;
        break;
      default:
        SetEnabled(false);
    }
    return;
  }
}

void SectionedFileStreamDebugDrawer::Draw(glm::vec2 screen) {
  float k = screen.y / kReferenceHeight * scale;
  clay::Rect panel = Panel(screen);
  auto buttons = Buttons(screen);
  const char* names[] = {"<", ">", textModeShuffle ? "SH:Y" : "SH:N", "SCL", "MOV", "X"};
  for (size_t i = 0; i < buttons.size(); ++i)
    clay::DebugGui::Label(buttons[i], names[i], glm::vec4(1), 14 * k);
  float top = panel.y + panel.height - kButtonsHeight * k;
  if (!extraInfo.empty())
    clay::DebugGui::Label({panel.x, top + kButtonsHeight * k + 2 * k, panel.width, 20 * k}, extraInfo,
                          glm::vec4(1), 14 * k);

  std::vector<DebugSectionInfo> sections;
  std::vector<DebugActionInfo> actions;
  int64_t length = 0;
  {
    std::lock_guard lock(_shared->lock);
    if (_shared->target) {
      sections = _shared->target->GetDebugInfo();
      length = _shared->target->Length();
    }
    // Reads and writes older than their fade are gone.
    double now = clay::Clock::WallClock();
    std::erase_if(_shared->actions,
                  [&](const DebugActionInfo& a) { return now - a.time > readWriteFadeTime; });
    actions = _shared->actions;
    if (!_shared->target) {
      clay::DebugGui::Label({panel.x, top - 30 * k, panel.width, 24 * k}, "请设置target", glm::vec4(1),
                            16 * k);
      return;
    }
  }
  // An empty file has no rows to map; rowBytes would be 0 and the positions below are divided by
  // it.
  if (length <= 0) return;
  double rowBytes = double(length) / kRows;
  auto rowRect = [&](int r) {
    return clay::Rect{panel.x, top - (r + 1) * (kRowHeight + kRowGap) * k, panel.width, kRowHeight * k};
  };
  // Draws the bytes [from, to) across the rows they fall in, `lift` of each row's height off its foot.
  auto span = [&](int64_t from, int64_t to, glm::vec4 color, float share, float lift) {
    // Clips the range to each row in turn. With 1000 bytes a row holds 200, so bytes 150 to 450
    // fill the last quarter of row 0, all of row 1 and the first quarter of row 2.
    for (int r = 0; r < kRows; ++r) {
      double lo = std::max(double(from), r * rowBytes), hi = std::min(double(to), (r + 1) * rowBytes);
      if (hi <= lo) continue;
      clay::Rect row = rowRect(r);
      float x0 = row.x + float((lo - r * rowBytes) / rowBytes) * row.width;
      float x1 = row.x + float((hi - r * rowBytes) / rowBytes) * row.width;
      // At least one pixel wide, so that a few bytes of a huge file still show.
      clay::DebugGui::Box({x0, row.y + lift * row.height, std::max(x1 - x0, 1.f), share * row.height}, color);
    }
  };
  // Later boxes cover earlier ones: row backs, sections, actions, then markers and labels.
  for (int r = 0; r < kRows; ++r) clay::DebugGui::Box(rowRect(r), kRowBack);
  for (auto& s : sections)
    span(s.startPos, s.startPos + s.length, s.overflowed ? kOverflowedColor : kSectionColor, 1, 0);
  double now = clay::Clock::WallClock();
  for (auto& a : actions) {
    glm::vec4 color = a.action == SectionDebugFlag::Read ? kReadColor : kWriteColor;
    // Opacity falls linearly with age: 1.5 seconds into a fade of 3 gives 0.5. The lower bound on
    // the fade time avoids dividing by zero.
    color.w = float(std::clamp(1 - (now - a.time) / std::max(readWriteFadeTime, 1e-3f), 0.0, 1.0));
    // An empty action counts as one byte, since span skips empty ranges. It takes the middle half
    // of the row, leaving the section's colour visible above and below.
    span(a.startPos, a.startPos + std::max<int64_t>(a.length, 1), color, 0.5f, 0.25f);
  }
  for (size_t i = 0; i < sections.size(); ++i) {
    const auto& s = sections[i];
    // A position at the very end of the file is pulled back to the last byte; span would draw
    // nothing beyond it.
    int64_t marker = std::clamp<int64_t>(s.curPos, 0, length - 1);
    // A marker is 1/400 of a row, 500 bytes for a file of 1000000, and at least one byte in small
    // files.
    span(marker, marker + std::max<int64_t>(1, int64_t(rowBytes / 400)), kMarker, 1, 0);
    // A section starting at the file's end would compute row 5, so it is held to the last row.
    int r = std::min(kRows - 1, int(double(s.startPos) / rowBytes));
    clay::Rect row = rowRect(r);
    float x = row.x + float((double(s.startPos) - r * rowBytes) / rowBytes) * row.width;
    clay::DebugGui::Label({x + 2 * k, row.y, 120 * k, row.height}, Label(textMode, int(i), s, length),
                          glm::vec4(1), 12 * k);
  }
}

}  // namespace Tovaro::Orn
