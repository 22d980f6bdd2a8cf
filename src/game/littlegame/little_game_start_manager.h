#pragma once
// The world map's screen panel: the home and chef buttons (the chef button shows the player's photo),
// the building-material counter, and the mini-game entry panel that the airship opens. Only what the map
// needs is here: until the mini-games exist, the entry panel's start goes to the first mini-game's scene,
// and a start whose scene cannot be loaded comes back to the map without costing a coin.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/singleton.h"

namespace Pantrovia {

class LittleGameStartManager : public Singleton<LittleGameStartManager> {
 public:
  /// The material counter's box and its number.
  clay::Ref<clay::Object> MatBox;
  clay::Ref<clay::Text> MatCountText;
  /// The material icon that flies into a building.
  clay::Ref<clay::RectTransform> MatIcon;
  clay::Ref<clay::Button> HomeButton;
  clay::Ref<clay::Button> ChefButton;
  /// The player's photo on the chef button.
  clay::Ref<clay::RawImage> ChefPhoto;
  /// The mini-game entry panel, its start and its return button.
  clay::Ref<clay::Object> EntryPanel;
  clay::Ref<clay::Button> StartButton;
  clay::Ref<clay::Button> ReturnButton;
  /// The panel opens in its guided form.
  bool isInGuid = false;

  void OnDisable() override;

  /// Wires the return, home and chef buttons and shows the material counter (its box hidden once the
  /// Japanese building is complete).
  void InitNormalUIData();
  /// Opens the mini-game entry panel.
  void InitDataAndShow(bool isAutoShow);
  void HideEntryPanel();
  /// Flies the material icon to the screen point of `target` in 0.5 s, then `action`.
  void SetMatIconMove(glm::vec3 target, std::function<void()> action);
  /// The photo file read again onto the chef button.
  void ShowChefPhoto();

 private:
  void Bind(const clay::Ref<clay::Button>& button, clay::ListenerId& id, std::function<void()> action);
  clay::ListenerId _home = 0, _chef = 0, _start = 0, _return = 0;
  glm::vec2 _iconHome{0};
  bool _iconHomeKnown = false;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameStartManager, (clay::Component),
                       (MatBox, MatCountText, MatIcon, HomeButton, ChefButton, ChefPhoto, EntryPanel,
                        StartButton, ReturnButton, isInGuid),
                       (), ())
};

}  // namespace Pantrovia
