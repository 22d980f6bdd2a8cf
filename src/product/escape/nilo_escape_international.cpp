#include "product/escape/nilo_escape_international.h"

#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "product/escape/escape_tip_manager.h"
#include "product/native/nilo_android.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {

void DoublePressExit::Press(float& escTime, bool& isClicked) {
  if (isClicked) {
    isClicked = false;
    // The protocol's answer does not matter here: a failed exit leaves the game running, window closed.
    OpenProtocol::Invoke("base/exit");
    return;
  }
  isClicked = true;
  // A window opened after an earlier second press starts from nothing, not from the time left standing.
  escTime = 0;
  NiloAndroid::ShowToast(EscapeTipManager::GetTip());
}

void DoublePressExit::Tick(float& escTime, bool& isClicked) {
  if (!isClicked) return;
  escTime += clay::Clock::DeltaTime();
  if (escTime > kWindowSeconds) {
    escTime = 0;
    isClicked = false;
  }
}

std::string SceneShortName(const std::string& sceneName) {
  auto slash = sceneName.rfind('/');
  return slash == std::string::npos ? sceneName : sceneName.substr(slash + 1);
}

void NiloEscapeInternationalModuleBase::Update() {
  // The press is handled before the time is added, so a press in the frame the window runs out counts.
  NiloEscapeModuleBase::Update();
  DoublePressExit::Tick(m_EscTime, m_IsClicked);
}

void NiloEscapeInternationalModuleBase::OnEscapeClick() {
  clay::Scene* scene = clay::SceneManager::ActiveScene();
  if (scene && scene->BuildIndex() == kExitSceneBuildIndex) {
    DoublePressExit::Press(m_EscTime, m_IsClicked);
    return;
  }
  OnEscape(SceneShortName(scene ? scene->Name() : std::string()));
}

void HuboraEscapeNotZh::Update() {
  NiloEscapeModuleBase::Update();
  DoublePressExit::Tick(m_EscTime, m_IsClicked);
}

void HuboraEscapeNotZh::OnEscapeClick() { DoublePressExit::Press(m_EscTime, m_IsClicked); }

}  // namespace Tovaro::Product
