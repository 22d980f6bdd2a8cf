/*
 * Fills the carousel's cards, keeps track of which one stands in the middle, and turns taps into
 * either a move or a game start. The list reports only its first position, so the middle index is
 * computed from it, and the title, the moves and the tap handling all rest on that result.
 * Programmed moves go through MoveToTarget, which sets up the page flip and holds `mouseMask`
 * active until the time is up. The opening runs as a coroutine under the same mask, and Update
 * follows the title only once that opening has finished.
 */
#include "game/littlegame/select/game_select_scroll.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "framework/content/asset_bundle_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/littlegame/cook_draw_data_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/select/cook_scroll_controllers.h"
#include "game/littlegame/select/game_select_item.h"
#include "ui/animation/simple_animation.h"

namespace Pantrovia::LittleGame {

using Tovaro::Orn::Lib::ScrollPanel;
using Tovaro::Orn::Lib::ScrollPanelItem;
using Tovaro::Orn::Lib::ScrollPanelPageFlipController;

namespace {
// Has to equal GameItemDataSource::DataLength, and the limits 6 and -5 in SetPageSize are half of
// it; change them together.
constexpr int kGames = 10;
// The card's "not in this build" sign: the icon's second child.
constexpr size_t kSoonChild = 1;

/// Whether any of a card `radius` either side of `t` lies across the screen canvas.
bool IsOnScreenX(const clay::Transform& t, const clay::RectTransform& canvas, float radius) {
  // The edges are taken as half the width either side of zero, which needs the canvas's local
  // origin in its middle. On a canvas 1000 wide, a card at 600 with radius 120 reaches 480 and
  // counts as on screen.
  float x = canvas.InverseTransformPoint(t.Position()).x;
  float half = canvas.Size().x / 2;
  return x + radius > -half && x - radius < half;
}

float CardWidth(const GameSelectItem& card) {
  auto* rect = dynamic_cast<clay::RectTransform*>(&card.GetObject().GetTransform());
  return rect ? rect->Size().x : 0;
}
}  // namespace

// Scenes that can be loaded directly are asked first, and the asset bundles only after that; with
// no bundle manager the answer is false.
bool GameSelectScroll::IsGameReady(LittleGameType type) {
  std::string scene = SceneOfLittleGame(type);
  if (clay::SceneManager::CanLoad(scene)) return true;
  auto* bundles = Tovaro::Orn::AssetBundleManager::Ins();
  return bundles && bundles->IsSceneExist(scene);
}

void GameItemDataSource::SetData(clay::Object& scrollItem, int index) {
  auto* store = CookDrawDataManager::Instance();
  // CentreGameType uses the same table and the same fallback, so a card and the title above it
  // name the same game. An index outside the table is taken as the type's own number.
  LittleGameType g = index >= 0 && index < int(store->SelectGameIndexTable.size())
                         ? store->SelectGameIndexTable[index]
                         : LittleGameType(index);
  auto* item = scrollItem.GetComponent<GameSelectItem>();
  if (!item) return;
  item->gameType = g;
  // MoveToTarget by game type reads this index back from the card to find its target.
  item->index = index;
  clay::Transform* icon = item->Icon();
  if (!icon) return;
  GameSelectScroll* scroll = GameSelectScroll::Instance();
  if (auto* image = icon->GetObject().GetComponent<clay::Image>();
      image && scroll && int(g) < int(scroll->gameIcons.size()))
    image->sprite = scroll->gameIcons[int(g)];
  // Set both ways on every fill, so the sign matches the game now on the card. The child count
  // check covers icons that carry only the mask.
  if (icon->GetObject().ChildCount() > kSoonChild)
    icon->GetObject().Child(kSoonChild).SetActive(!GameSelectScroll::IsGameReady(g));
}

void GameSelectScroll::Awake() {
  Singleton<GameSelectScroll>::Awake();
  clay::Object& o = GetObject();
  _panel = clay::Ref<ScrollPanel>(o.GetComponent<ScrollPanel>());
  // These components may be absent from the object; each later use checks for null.
  _pageFlip = clay::Ref<ScrollPanelPageFlipController>(o.GetComponent<ScrollPanelPageFlipController>());
  _mouse = clay::Ref<CookScrollPanelMouseController>(o.GetComponent<CookScrollPanelMouseController>());
  _source = dataSource.empty() ? nullptr : clay::Resources::Load<GameItemDataSource>(dataSource);
  if (!_source) clay::LogError("游戏选择：没有卡片数据 {}，请在场景中设置 dataSource", dataSource);
  if (_panel) {
    _panel->SetDataSource(_source);
    _select =
        _panel->OnItemSelect.Add(clay::Owned(this, [this](ScrollPanelItem* item) { OnClickItem(item); }));
  }
  if (returnButton) {
    returnButton->onClick.Add(clay::Owned(this, [this] { OnClickReturnBtn(); }));
  }
}

void GameSelectScroll::OnDestroy() {
  if (_panel && _select) _panel->OnItemSelect.Remove(_select);
  Singleton<GameSelectScroll>::OnDestroy();
}

void GameSelectScroll::Start() {
  if (_pageFlip) _pageFlip->turnDuration = 0.1f;
  // The carousel is placed while still active and hidden only in the callback. If the wanted game
  // is already in the middle, the callback runs at once, inside Start.
  MoveToTarget(CookDrawDataManager::Instance()->GetRandomOwnedGame(), 0.01f, clay::Owned(this, [this] {
                 GetObject().SetActive(false);
                 if (returnButton) returnButton->GetObject().SetActive(false);
                 if (!RestaurantCommonData::isClickBackToSelectScene) return;
                 // Back from a game: the carousel opens at once on the mode chosen before; the flag is spent.
                 RestaurantCommonData::isClickBackToSelectScene = false;
                 // The object has just been switched off, so this delay is owned by the scene
                 // rather than by the object.
                 clay::DelayedCall(clay::FlowOwner::OfScene(*GetObject().GetScene()), 0.01f,
                                   clay::Owned(this, [this] { OpenCarousel(); }));
               }));
}

void GameSelectScroll::OpenCarousel() {
  ShowTitle();
  OnOtherPanelHide();
  GetObject().SetActive(true);
  ShowGameIconEffect();
}

// The list's first index plus half the counted positions, wrapped over the ten games. With 11
// positions the offset is 6: a first index of 2 gives 8, and 7 gives 13, which wraps to 3. One
// subtraction is enough for first indices up to 13.
int GameSelectScroll::GetCentreIndex() const {
  if (!_panel) return 0;
  int i = _panel->ItemIndex() + (scrollItemCount + 1) / 2;
  return i > kGames - 1 ? i - kGames : i;
}

LittleGameType GameSelectScroll::CentreGameType() const {
  auto& table = CookDrawDataManager::Instance()->SelectGameIndexTable;
  int i = GetCentreIndex();
  return i >= 0 && i < int(table.size()) ? table[i] : LittleGameType(i);
}

// Folds the difference into -5 to 5 so that the move takes the shorter way round. From centre 1 to
// target 9 the difference 8 becomes -2: the page size is 2 and the direction 1. The returned
// direction has the opposite sign to the folded difference.
int GameSelectScroll::SetPageSize(int targetIndex) {
  int delta = targetIndex - GetCentreIndex();
  if (delta >= 6) delta -= kGames;
  if (delta < -5) delta += kGames;
  if (_pageFlip) _pageFlip->customPageSize = std::abs(delta);
  return delta > 0 ? -1 : delta < 0 ? 1 : 0;
}

// The active mask doubles as the busy flag: a call made while it shows is refused and its callback
// is dropped. When the target is already in the middle, or there is no page flip, the callback
// runs before this function returns.
void GameSelectScroll::MoveToTarget(int targetIndex, float duration, std::function<void()> callback) {
  if (mouseMask && mouseMask->ActiveSelf()) {
    clay::LogError("选择面板遮罩显示中，return");
    return;
  }
  int direction = SetPageSize(targetIndex);
  if (_pageFlip) _pageFlip->turnDuration = duration;
  if (direction == 0 || !_pageFlip) {
    if (callback) callback();
    return;
  }
  // Raised before the flip starts and lowered before the callback runs, so the callback may itself
  // ask for another move.
  if (mouseMask) mouseMask->SetActive(true);
  _pageFlip->Move(direction);
  clay::DelayedCall(clay::FlowOwner::OfScene(*GetObject().GetScene()), duration,
                    clay::Owned(this, [this, callback] {
                      if (mouseMask) mouseMask->SetActive(false);
                      if (callback) callback();
                    }));
}

// Looks for the game among the list's present cards and falls back to index 0 when none carries
// it. For "无", or without a panel, it returns without calling `callback`.
void GameSelectScroll::MoveToTarget(LittleGameType gameType, float duration, std::function<void()> callback) {
  if (gameType == LittleGameType::无 || !_panel) return;
  for (const auto& item : _panel->Items())
    if (auto* card = item ? item->GetObject().GetComponent<GameSelectItem>() : nullptr;
        card && card->gameType == gameType)
      return MoveToTarget(card->index, duration, std::move(callback));
  MoveToTarget(0, duration, std::move(callback));
}

void GameSelectScroll::ChangeSelectItemsOrder(int order) {
  if (!_panel) return;
  for (const auto& item : _panel->Items())
    if (auto* card = item ? item->GetObject().GetComponent<GameSelectItem>() : nullptr)
      card->ChangeUIDepth(order);
}

// The holder is scaled and not the icon, because each card's LateUpdate writes the icon's scale
// anew and would undo the change.
void GameSelectScroll::HideAllIcon() {
  if (!_panel) return;
  for (const auto& item : _panel->Items())
    if (auto* card = item ? item->GetObject().GetComponent<GameSelectItem>() : nullptr)
      if (clay::Transform* holder = card->Holder()) holder->SetLocalScale(glm::vec3(0));
}

void GameSelectScroll::ShowTitle() {
  if (titleControl) {
    // The animator is disabled before the title object is switched on, so it is already off when
    // the title appears.
    if (titleControl->TitlePanel)
      if (auto* animator = titleControl->TitlePanel->GetComponent<clay::Animator>())
        animator->SetEnabled(false);
    titleControl->GetObject().SetActive(true);
  }
  if (TitlePanel) TitlePanel->SetActive(true);
  ChangeSelectItemsOrder(2);
}

void GameSelectScroll::HideTitle() {
  if (titleControl) titleControl->GetObject().SetActive(false);
  if (TitlePanel) TitlePanel->SetActive(false);
}

// Undoes the `hideSelectEffect` that OnClickItem sets on the chosen card when a game starts;
// without this the middle card would keep its frame hidden.
void GameSelectScroll::OnOtherPanelHide() {
  if (!_panel) return;
  for (const auto& item : _panel->Items())
    if (auto* card = item ? item->GetObject().GetComponent<GameSelectItem>() : nullptr)
      card->hideSelectEffect = false;
}

void GameSelectScroll::ShowGameIconEffect() {
  // "无" stops Update from announcing titles while the cards are still popping in.
  currentShowTitleType = LittleGameType::无;
  if (titleControl) titleControl->Reset();
  _showScrollAudio = AudioPlayManager::PlayEffectSoundReturnData(AudioKeys::Effect::sfxZF001);
  StartCoroutine(ShowIconsEffect(0.05f, clay::Owned(this,
                                                    [this] {
                                                      if (titleControl) titleControl->ShowTitlePanel(true);
                                                      clay::DelayedCall(
                                                          this, 0.5f, clay::Owned(this, [this] {
                                                            if (returnButton)
                                                              returnButton->GetObject().SetActive(true);
                                                            if (titleControl)
                                                              titleControl->ShowTitle(CentreGameType(), 0.3f);
                                                            // Set together with the title just shown, so Update
                                                            // stays quiet until another card reaches the middle.
                                                            currentShowTitleType = CentreGameType();
                                                          }));
                                                    })),
                 "ShowIconsEffect");
}

// Hides all cards, then pops in those on screen one by one, `spacing` seconds apart. With five
// such cards at 0.05 s the last pop and `callback` come 0.2 s after the first pop, and the mask is
// lifted at 0.7 s. MoveToTarget refuses moves for all that time.
clay::Routine GameSelectScroll::ShowIconsEffect(float spacing, std::function<void()> callback) {
  if (mouseMask) mouseMask->SetActive(true);
  std::vector<GameSelectItem*> cards;
  if (_panel)
    for (const auto& item : _panel->Items())
      if (auto* card = item ? item->GetObject().GetComponent<GameSelectItem>() : nullptr)
        cards.push_back(card);
  for (GameSelectItem* card : cards)
    if (clay::Transform* holder = card->Holder()) holder->SetLocalScale(glm::vec3(0));
  // Waits until the frame has ended, so the positions tested below are those after that frame's
  // updates.
  co_await clay::EndOfFrame();
  // Held as references and checked again before each pop, since a card may go away during the
  // waits between them.
  std::vector<clay::Ref<clay::Object>> onScreen;
  for (GameSelectItem* card : cards) {
    clay::Transform* holder = card->Holder();
    if (!holder) continue;
    // The radius is half the card's width at its smallest scale: 300 wide at 0.8 gives 120. Cards
    // outside the screen skip the pop and get full scale at once, ready to be scrolled in.
    if (Canvas && IsOnScreenX(*holder, *Canvas, CardWidth(*card) * card->minSize * 0.5f))
      onScreen.emplace_back(&holder->GetObject());
    else
      holder->SetLocalScale(glm::vec3(1));
  }
  for (size_t i = 0; i < onScreen.size(); ++i) {
    if (onScreen[i]) Tovaro::Orn::SimpleAnimation::Play(*onScreen[i], "pop", false, {});
    if (i + 1 < onScreen.size()) co_await clay::Seconds(spacing);
  }
  if (callback) callback();
  co_await clay::Seconds(0.5f);
  if (mouseMask) mouseMask->SetActive(false);
}

// Compares the middle game with the one last announced, so sound and title change once for each
// new middle card, whether a drag or a programmed move brought it there.
void GameSelectScroll::Update() {
  if (currentShowTitleType == LittleGameType::无) return;
  LittleGameType centre = CentreGameType();
  if (centre == currentShowTitleType) return;
  currentShowTitleType = centre;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF002, 5, true);
  if (titleControl) {
    titleControl->ShowTitle(centre, 0.3f);
    titleControl->ShowPanelWhileChangeGame(0.3f);
  }
}

// Taps are ignored while any scroll controller is at work or an earlier tap is still playing out.
// From here until the move or bounce ends, the drag controller is disabled so that the list cannot
// shift under the effect.
void GameSelectScroll::OnClickItem(ScrollPanelItem* item) {
  if (!item || !_panel || _panel->ScrollManager().CurrentControllerCount() > 0 || isShowingClickEffect)
    return;
  auto* card = item->GetObject().GetComponent<GameSelectItem>();
  if (!card) return;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13001);
  isShowingClickEffect = true;
  if (_mouse) _mouse->SetEnabled(false);
  if (item->DataIndex() != GetCentreIndex()) {
    MoveToTarget(item->DataIndex(), 0.5f, clay::Owned(this, [this] {
                   isShowingClickEffect = false;
                   if (_mouse) _mouse->SetEnabled(true);
                 }));
    return;
  }
  clay::Transform* holder = card->Holder();
  // The bounce delays the start, so the card is held by reference and checked when the callback
  // runs.
  clay::Ref<GameSelectItem> chosen(card);
  auto start = clay::Owned(this, [this, chosen] {
    if (!chosen) return;
    isShowingClickEffect = false;
    chosen->hideSelectEffect = true;
    if (_mouse) _mouse->SetEnabled(true);
    auto* starter = CookGameStartManager::Instance();
    // The game and the select-scene flag are set before StartLittleGame is called; the mode is
    // passed on as it already stands in the starter.
    starter->CurrentGame = chosen->gameType;
    RestaurantCommonData::IsLittleGameFromSelectScene = true;
    starter->StartLittleGame(starter->CurrentGame, starter->CurrentMode);
  });
  if (!holder) return start();
  // Two yoyo loops of 0.1 s take the holder to 1.1 times its scale and back, so the game starts
  // after 0.2 s with the scale restored.
  clay::Tween::Scale(*holder, holder->LocalScale() * 1.1f, 0.1f)
      .SetLoops(2, clay::LoopType::Yoyo)
      .SetOwner(this)
      .OnComplete(start);
}

void GameSelectScroll::OnClickReturnBtn() {
  HideTitle();
  // The opening sound may outlast a quick return, so it is stopped here if it is still playing.
  if (_showScrollAudio && _showScrollAudio->IsPlaying()) _showScrollAudio->Stop(false, true);
  if (modeSelectUI) modeSelectUI->SetActive(true);
  GetObject().SetActive(false);
  if (returnButton) returnButton->GetObject().SetActive(false);
}

}  // namespace Pantrovia::LittleGame
