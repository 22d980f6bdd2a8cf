#pragma once
// Back-key handlers with a double-press exit: the first press shows a tip as a toast and opens a window
// of two seconds of game time; a second press inside it asks the phone to close the app.
#include <boost/describe.hpp>

#include <string>

#include "product/escape/nilo_escape_module_base.h"

namespace Tovaro::Product {

/// The window and the exit, shared by both double-press handlers.
struct DoublePressExit {
  static constexpr float kWindowSeconds = 2.0f;
  /// The press: opens the window with the tip, or exits when it is open.
  static void Press(float& escTime, bool& isClicked);
  /// After the frame's press: the window runs down in scaled time.
  static void Tick(float& escTime, bool& isClicked);
};

/// The base of the international channels' handler: in build scene 1 a double press exits; in any other
/// scene OnEscape gets the scene's name (without any folder part) and decides.
class NiloEscapeInternationalModuleBase : public NiloEscapeModuleBase {
 public:
  static constexpr int kExitSceneBuildIndex = 1;

  float m_EscTime = 0;
  bool m_IsClicked = false;

  void Update() override;

 protected:
  void OnEscapeClick() override;
  virtual void OnEscape(const std::string& sceneName) = 0;
};

/// The template for a game's own handler: its return action does nothing.
class GoogleChannelBackExample : public NiloEscapeInternationalModuleBase {
 protected:
  void OnEscape(const std::string&) override {}
};

/// A double press exits, in every scene. Attached by a host that wants it.
class HuboraEscapeNotZh : public NiloEscapeModuleBase {
 public:
  float m_EscTime = 0;
  bool m_IsClicked = false;

  void Update() override;

 protected:
  void OnEscapeClick() override;
};

/// The scene name with everything up to its last '/' dropped.
std::string SceneShortName(const std::string& sceneName);

BOOST_DESCRIBE_STRUCT(NiloEscapeInternationalModuleBase, (NiloEscapeModuleBase), (m_EscTime, m_IsClicked))
BOOST_DESCRIBE_STRUCT(GoogleChannelBackExample, (NiloEscapeInternationalModuleBase), ())
BOOST_DESCRIBE_STRUCT(HuboraEscapeNotZh, (NiloEscapeModuleBase), (m_EscTime, m_IsClicked))

}  // namespace Tovaro::Product
