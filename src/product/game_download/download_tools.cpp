/*
 * Supports two single-instance components, an on-screen debug text and a network state written to
 * the content layer each frame. Both instances sit in a static reference, filled by Awake or Ins
 * and cleared by OnDestroy so that a successor can take over.
 */
#include "product/game_download/download_tools.h"

#include "engine/assets/resources.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/debug_gui.h"
#include "framework/content/common.h"

namespace Tovaro::GameDownload {

void DontDestroyTool::Awake() {
  if (_instance) {
    clay::Object::Destroy(&GetObject());
    return;
  }
  _instance = this;
  if (DontDestroyOnLoad) clay::Object::DontDestroyOnLoad(&GetObject());
}

void DontDestroyTool::OnLowMemory() {
  if (_instance.Get() == this) clay::Resources::UnloadUnusedAssets();
}

void DontDestroyTool::OnDestroy() {
  // A duplicate destroyed by Awake also ends up here; without the check it would clear the
  // reference to the instance that stays.
  if (_instance.Get() == this) _instance = nullptr;
}

WindowDebug* WindowDebug::Ins() {
  if (!_instance) {
    auto* object = clay::Object::Create("windebug");
    clay::Object::DontDestroyOnLoad(object);
    _instance = object->AddComponent<WindowDebug>();
  }
  return _instance.Get();
}

void WindowDebug::WinDebug(const std::string& s) {
  if (!isCanDebug) return;
  m_debugList.push_back(s);
  // The sixth line pushes out the first, and the text is then rebuilt from the five left.
  if (m_debugList.size() > kLines) m_debugList.pop_front();
  m_debug.clear();
  for (const auto& line : m_debugList) m_debug += line + "\n";
}

void WindowDebug::Update() {
  if (!isCanDebug || m_debug.empty()) return;
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  clay::DebugGui::Label({0, 0, w, h}, m_debug, glm::vec4(1, 0, 0, 1), 30);
}

void WindowDebug::OnDestroy() {
  if (_instance.Get() == this) _instance = nullptr;
}

void TestRechabulity::SetNoWaln() { Waln = 2; }
void TestRechabulity::SetWaln() { Waln = 0; }
void TestRechabulity::SetTrueWaln() { Waln = 1; }
void TestRechabulity::Update() { Orn::AssetBundleUtility::reachabilityTest = Waln; }

}  // namespace Tovaro::GameDownload
