#pragma once
// The select screen's second stage: an endless carousel of the ten mini-games. The card nearest the
// middle is the chosen game and its title stands above the carousel. A tap on a side card brings it to
// the middle; a tap on the middle one bounces it and starts that game in the mode chosen on the mode
// panel. The return goes back to the mode panel. A game whose scene this build lacks says so on its card
// (a builder's cone over a grey icon); starting it comes back here through the loading screen, free.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "framework/audio/audio_data.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/little_game_types.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/littlegame/select/title_control.h"
#include "ui/scroll/scroll_panel.h"
#include "ui/scroll/scroll_panel_controllers.h"

namespace Pantrovia::LittleGame {

class CookScrollPanelMouseController;

/// The carousel's cards: every game, in the ownership store's order.
class GameItemDataSource : public Tovaro::Orn::Lib::ScrollDataSourceBase {
 public:
  int DataLength() const override { return 10; }
  void SetData(clay::Object& scrollItem, int index) override;
};
BOOST_DESCRIBE_STRUCT(GameItemDataSource, (Tovaro::Orn::Lib::ScrollDataSourceBase), ())

class GameSelectScroll : public Singleton<GameSelectScroll> {
 public:
  clay::Ref<clay::RectTransform> Canvas;
  clay::Ref<clay::Object> modeSelectUI;
  /// Blocks taps while the carousel moves by itself.
  clay::Ref<clay::Object> mouseMask;
  clay::Ref<TitleControl> titleControl;
  clay::Ref<clay::Object> TitlePanel;
  clay::Ref<CommonUIButtonBase> returnButton;
  /// Card positions the middle is counted across.
  int scrollItemCount = 11;
  LittleGameType currentShowTitleType = LittleGameType::无;
  /// Each game's icon, by type.
  std::vector<std::shared_ptr<const clay::Sprite>> gameIcons;
  /// The cards' data asset (item size and template).
  std::string dataSource;

  Tovaro::Orn::Lib::ScrollPanel* Panel() const { return _panel.Get(); }
  LittleGameType CentreGameType() const;
  int GetCentreIndex() const;
  /// Moves the carousel so that `targetIndex` stands in the middle in `duration` s, then `callback`.
  void MoveToTarget(int targetIndex, float duration, std::function<void()> callback);
  void MoveToTarget(LittleGameType gameType, float duration, std::function<void()> callback);
  /// The shortest way to `targetIndex`: sets the flip's page size; -1, 1 or 0.
  int SetPageSize(int targetIndex);
  void ChangeSelectItemsOrder(int order);
  void HideAllIcon();
  void ShowTitle();
  void HideTitle();
  void OnOtherPanelHide();
  /// The cards pop in one after another, then the title and the return come.
  void ShowGameIconEffect();
  void OnClickItem(Tovaro::Orn::Lib::ScrollPanelItem* item);
  void OnClickReturnBtn();
  /// Whether this build can load the game's scene.
  static bool IsGameReady(LittleGameType type);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  clay::Routine ShowIconsEffect(float spacing, std::function<void()> callback);
  void OpenCarousel();
  clay::Ref<Tovaro::Orn::Lib::ScrollPanel> _panel;
  clay::Ref<Tovaro::Orn::Lib::ScrollPanelPageFlipController> _pageFlip;
  clay::Ref<CookScrollPanelMouseController> _mouse;
  std::shared_ptr<GameItemDataSource> _source;
  Tovaro::Orn::AudioDataPtr _showScrollAudio;
  clay::ListenerId _select = 0;
  bool isShowingClickEffect = false;

 public:
  BOOST_DESCRIBE_CLASS(GameSelectScroll, (clay::Component),
                       (Canvas, modeSelectUI, mouseMask, titleControl, TitlePanel, returnButton,
                        scrollItemCount, currentShowTitleType, gameIcons, dataSource),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
