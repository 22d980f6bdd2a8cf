#pragma once
// The world map's screen panel: the home and chef buttons (the chef button shows the player's photo),
// the building-material counter, and the mini-game entry panel that the airship opens: the player's own
// chef cheering on a stage of its own, the chef's rank strip (ten ranks, the stars won at the chef's own),
// the start and the return. The very first start is free; later ones cost coins by the chef's rank, paid
// from the coin bar (made for the map when it has none) and loaded after the coins fly. A start draws a
// game not played lately. Beside the start, the games button opens the select screen, where the player
// picks the mode and the game; in development builds a third button opens the developer's chooser.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/little_game_types.h"
#include "game/littlegame/little_game_start_item.h"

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
  /// The priced start, its price and the coins that fly from it.
  clay::Ref<clay::Button> StartCoinButton;
  clay::Ref<clay::Text> CoinButtonPriceText;
  clay::Ref<clay::Object> CoinEffect;
  /// To the select screen, and (development builds) to the developer's chooser.
  clay::Ref<clay::Button> SelectButton;
  clay::Ref<clay::Button> DevChooseButton;
  clay::Ref<clay::Button> ReturnButton;
  /// The panel opens in its guided form.
  bool isInGuid = false;
  /// The panel's chef: a placeholder on `CharacterStage` that the player's chef replaces at the first
  /// opening; the stage's camera films it into the board.
  clay::Ref<clay::Object> CharacterPoint;
  clay::Ref<clay::Object> CharacterStage;
  /// The ten ranks, index = the chef's rank.
  std::vector<clay::Ref<LittleGameStartItem>> Items;
  std::shared_ptr<clay::render::Material> GreyMat;
  std::shared_ptr<const clay::Sprite> UnLockStar;

  void OnDisable() override;

  /// Wires the return, home and chef buttons and shows the material counter (its box hidden once the
  /// Japanese building is complete).
  void InitNormalUIData();
  /// Opens the mini-game entry panel.
  void InitDataAndShow(bool isAutoShow);
  void HideEntryPanel();
  Character::CharacterControl* PanelChef() const { return _panelChef.Get(); }
  /// Flies the material icon to the screen point of `target` in 0.5 s, then `action`.
  void SetMatIconMove(glm::vec3 target, std::function<void()> action);
  /// The start: pays the price (none the first time, or for a game this build lacks), then loads the
  /// drawn game, at once when free, else once the coins have flown.
  void OnClickStartGameCallback();
  /// The price of the next start: 0 for the first.
  int CurrentPrice() const { return _currentPrice; }
  /// A game not in the recent list, drawn from the nine games and pull radishes; the list empties once
  /// it would hold more than nine.
  static LittleGameType DrawGame(std::vector<std::string>& recent);
  /// The photo file read again onto the chef button.
  void ShowChefPhoto();

 private:
  void Bind(const clay::Ref<clay::Button>& button, clay::ListenerId& id, std::function<void()> action);
  /// The strip as the saved record says: ranks below the chef's lit, the chef's own with its stars, the
  /// ones above under their padlocks.
  void LayOutRanks();
  /// The coin bar the priced start pays from: the map's own, else one made for it.
  void EnsureCoinBar();
  clay::Ref<Character::CharacterControl> _panelChef;
  int _currentPrice = 0;
  bool _isCanClick = false;
  clay::ListenerId _home = 0, _chef = 0, _start = 0, _return = 0, _coinStart = 0, _select = 0, _dev = 0;
  glm::vec2 _iconHome{0};
  bool _iconHomeKnown = false;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameStartManager, (clay::Component),
                       (MatBox, MatCountText, MatIcon, HomeButton, ChefButton, ChefPhoto, EntryPanel,
                        StartButton, StartCoinButton, CoinButtonPriceText, CoinEffect, SelectButton,
                        DevChooseButton, ReturnButton, isInGuid, CharacterPoint, CharacterStage, Items,
                        GreyMat, UnLockStar),
                       (), ())
};

}  // namespace Pantrovia
