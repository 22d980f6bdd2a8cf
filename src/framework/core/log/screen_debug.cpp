#include "framework/core/log/screen_debug.h"

#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/debug_gui.h"
#include "framework/core/platform/basic_entry.h"

namespace Tovaro::Orn {
namespace {

clay::Ref<ScreenDebug>& Instance() {
  static clay::Ref<ScreenDebug> instance;
  return instance;
}

// The label's rectangle covers the lower half of the screen and a little more.
constexpr float kOverlap = 15;

}  // namespace

ScreenDebug& ScreenDebug::GetIns() {
  auto& instance = Instance();
  if (!instance) instance = clay::Object::Create(kObjectName)->AddComponent<ScreenDebug>();
  return *instance.Get();
}

void ScreenDebug::Awake() {
  Instance() = this;
  clay::Object::DontDestroyOnLoad(&GetObject());
}

void ScreenDebug::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

void ScreenDebug::PrintInfo(std::string_view s) {
  clay::Log(clay::LogLevel::Info, s);
  bool shown = BasicEntry::Ins().IsDebugBuild() || clay::Platform::Current() == clay::RuntimePlatform::Editor;
  if (!shown) return;
  if (int(_debugList.size()) >= _count) _debugList.pop_front();
  _debugList.emplace_back(s);
  _debugString.clear();
  for (auto& line : _debugList) _debugString += line + "\n";
}

void ScreenDebug::Update() {
  if (_debugString.empty()) return;
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  // Its text stands at the foot of the rectangle, centred, the newest line lowest; with no box behind
  // it, the screen under it stays in sight.
  clay::DebugGui::Label({0, 0, w, h * 0.5f + kOverlap}, _debugString, _gs.color, _gs.fontSize, _gs.alignment,
                        false);
}

}  // namespace Tovaro::Orn
