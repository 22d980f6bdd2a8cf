/*
 * Stages the challenge's screens: the VS panel, the comparison of a finished dish, the result
 * panel and the opponent's window beside the timer. CookChallengeUIManager activates a panel,
 * hands it data and a callback and starts it; the panel then runs a coroutine of timed steps that
 * ends with the callback. LiveCookPictures films the chef and the AI by moving each to a layer of
 * its own. The window and the comparison film the same AI, so one must stop before the other
 * starts.
 */
#include "game/cook/challenge/challenge_screens.h"

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/extension/transform_extension.h"
#include "game/cook/challenge/challenge_ai.h"
#include "game/cook/challenge/cook_challenge_manager.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
namespace {
using Configs::Character::CharacterSex;
using MVTools::Extension::TransformExtension;

constexpr glm::vec3 kVSChefAt{1.072f, 0.102f, 0}, kVSChefGirlAt{1.019f, 0.102f, 0},
    kVSAIAt{-1.004f, 0.08f, 0};
constexpr float kSlideIn = 500, kSideSlide = 930;

// Moves the figure to its own layer and limits the camera to that layer, so the picture shows it
// without the kitchen. The result is null when there is no camera, no image or no attached
// graphics, but whatever setup came before that point stays done.
std::shared_ptr<clay::render::RenderTexture> Film(clay::Camera* cam, clay::RawImage* img, clay::Object* who,
                                                  int layer) {
  if (who) Utility::ChangeLayer(who, layer, true);
  if (!cam) return nullptr;
  // One bit stands for one layer: layer 3 would give a mask of 8, and the camera draws nothing
  // else.
  cam->cullingMask = 1u << layer;
  // The picture is only ever shown: a frame that does not draw the screen need not film it.
  cam->shownOnly = true;
  cam->SetEnabled(true);
  if (!img || !clay::Graphics::Attached()) return nullptr;
  auto texture = clay::render::RenderTexture::Create(LiveCookPictures::kPictureSize,
                                                     LiveCookPictures::kPictureSize, true);
  cam->targetTexture = texture;
  img->texture = texture;
  return texture;
}
}  // namespace

// ---- live pictures ----

void LiveCookPictures::Start(clay::Camera* chefCam, clay::RawImage* chefImg, clay::Object* chef,
                             clay::Camera* aiCam, clay::RawImage* aiImg, clay::Object* ai) {
  // Must run before the references are overwritten: it returns the previous figures to layer 0 and
  // switches off the previous cameras, which could not be reached afterwards.
  Stop();
  _chefCam = chefCam;
  _aiCam = aiCam;
  _chefImg = chefImg;
  _aiImg = aiImg;
  _chef = chef;
  _ai = ai;
  _chefTexture = Film(chefCam, chefImg, chef, kChefLayer);
  _aiTexture = Film(aiCam, aiImg, ai, kAILayer);
}

void LiveCookPictures::Stop() {
  for (auto* cam : {_chefCam.Get(), _aiCam.Get()})
    if (cam) {
      // Camera and image let go of the texture before the members below drop their share of it.
      cam->targetTexture = nullptr;
      cam->SetEnabled(false);
    }
  for (auto* img : {_chefImg.Get(), _aiImg.Get()})
    if (img) img->texture = nullptr;
  // Figures go to layer 0, not to the layer they had before Start.
  for (auto* who : {_chef.Get(), _ai.Get()})
    if (who) Utility::ChangeLayer(who, 0, true);
  // Clearing the figures means a second Stop cannot change the layer of one that another picture
  // has taken over since.
  _chefTexture = _aiTexture = nullptr;
  _chef = _ai = nullptr;
}

// ---- the VS panel ----

void ShowVSControl::Init(Character::CharacterControl* player, ChallengeAI* ai,
                         std::function<void()> callback) {
  _player = player;
  _ai = ai;
  _callback = std::move(callback);
  if (player) player->GetTransform().SetPosition(player->Sex == CharacterSex::女 ? kVSChefGirlAt : kVSChefAt);
  if (ai) ai->SetPosition(kVSAIAt);
  // The camera's place is looked up by the AI's number alone, "2" for Index 2; the comparison
  // panel uses keys with a pose in front.
  if (AICamera && ai)
    if (auto* gop = AICamera->GetObject().GetComponent<ObjectPosition>())
      gop->SetInformation(std::to_string(ai->Index), false, &AICamera->GetTransform());
  // The transforms that slide are only holders; the image to film onto is searched for among their
  // children.
  auto* chefImg =
      PlayerImgTrans ? PlayerImgTrans->GetObject().GetComponentInChildren<clay::RawImage>() : nullptr;
  auto* aiImg = AIImgTrans ? AIImgTrans->GetObject().GetComponentInChildren<clay::RawImage>() : nullptr;
  _live.Start(PlayerCam.Get(), chefImg, player ? &player->GetObject() : nullptr, AICamera.Get(), aiImg,
              ai ? &ai->GetObject() : nullptr);
}

void ShowVSControl::StartShowVS() {
  // Two runs at once would pull at the same pictures and call back twice.
  StopCoroutine("ShowVS");
  StartCoroutine(ShowVS(), "ShowVS");
}

clay::Routine ShowVSControl::ShowVS() {
  // The resting places are read once, before the first slide. A later show may begin while a
  // picture is still displaced, and reading again would take that spot for its home.
  if (!_placesKept) {
    if (PlayerImgTrans) _playerAt = PlayerImgTrans->AnchoredPosition();
    if (AIImgTrans) _aiAt = AIImgTrans->AnchoredPosition();
    _placesKept = true;
  }
  if (VSEffect) VSEffect->SetActive(false);
  if (PlayerImgTrans) {
    // The player's picture starts 500 to the left of its place and the AI's 500 to the right: a
    // resting x of -300 starts at -800.
    PlayerImgTrans->SetAnchoredPosition(_playerAt - glm::vec2(kSlideIn, 0));
    clay::Tween::AnchorPos(*PlayerImgTrans, _playerAt, ImgMoveDuration).SetEase(clay::Ease::OutBack);
  }
  if (AIImgTrans) {
    AIImgTrans->SetAnchoredPosition(_aiAt + glm::vec2(kSlideIn, 0));
    clay::Tween::AnchorPos(*AIImgTrans, _aiAt, ImgMoveDuration).SetEase(clay::Ease::OutBack);
  }
  // The extra 0.1 s lets both pictures land before the effect appears.
  co_await clay::Seconds(ImgMoveDuration + 0.1f);
  if (VSEffect) VSEffect->SetActive(true);
  co_await clay::Seconds(0.18f);
  // The shake lasts 0.4 s, well inside the 0.8 s wait before the callback.
  for (auto* rt : {PlayerImgTrans.Get(), AIImgTrans.Get()})
    if (rt) clay::Tween::ShakePosition(*rt, 0.4f, {ShakeStrength, ShakeStrength, 0}, 20, 90, true);
  co_await clay::Seconds(0.8f);
  // The copy keeps the function alive while it runs, even if it leads to a new Init that replaces
  // _callback.
  if (auto callback = _callback) callback();
}

void ShowVSControl::Hide() {
  // Hiding before the sequence has ended also drops its callback.
  StopCoroutine("ShowVS");
  _live.Stop();
  GetObject().SetActive(false);
}

// ---- the comparison of a finished dish ----

void ShowDoneOneDishResult::OnEnable() {
  // The boards start at zero scale because ShowResult grows them to 1; a board it leaves alone
  // stays invisible.
  for (auto* board : {LeftBoard.Get(), RightBoard.Get()})
    if (board) board->SetLocalScale(glm::vec3(0));
  for (auto* ps : {LeftCheckMarkEffect.Get(), RightCheckMarkEffect.Get()})
    if (ps) ps->Stop(true);
}

void ShowDoneOneDishResult::Init(SpritePtr dishPic, Character::CharacterControl* player, ChallengeAI* ai,
                                 bool isAIDone, std::function<void()> callback) {
  _player = player;
  _ai = ai;
  _isAIDone = isAIDone;
  _callback = std::move(callback);
  if (DishImg) DishImg->sprite = std::move(dishPic);
  // The camera's place follows the AI's pose: for Index 2 the key is 捧菜2 when its dish is done and
  // 做菜2 while it still cooks.
  if (AICamera && ai)
    if (auto* gop = AICamera->GetObject().GetComponent<ObjectPosition>())
      gop->SetInformation((isAIDone ? "捧菜" : "做菜") + std::to_string(ai->Index), false,
                          &AICamera->GetTransform());
  if (player && PlayerPoint) TransformExtension::SetPoint(player->GetTransform(), *PlayerPoint);
  _live.Start(PlayerCam.Get(), PlayerImg.Get(), player ? &player->GetObject() : nullptr, AICamera.Get(),
              AIImg.Get(), ai ? &ai->GetObject() : nullptr);
}

void ShowDoneOneDishResult::StartShowResult() {
  StopCoroutine("ShowResult");
  StartCoroutine(ShowResult(), "ShowResult");
}

clay::Routine ShowDoneOneDishResult::ShowResult() {
  co_await clay::Seconds(1.6f);
  // The check mark plays only when its board has reached full size. SetOwner ties the tween to
  // this panel, which the completion uses.
  if (LeftBoard)
    clay::Tween::Scale(*LeftBoard, 1.f, 0.3f).SetEase(clay::Ease::OutBack).SetOwner(this).OnComplete([this] {
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS15002);
      if (LeftCheckMarkEffect) LeftCheckMarkEffect->Play();
    });
  // An AI that is still cooking gets no board and no mark. The sound belongs to the player's board
  // alone, so it is not doubled when both grow together.
  if (_isAIDone && RightBoard)
    clay::Tween::Scale(*RightBoard, 1.f, 0.3f).SetEase(clay::Ease::OutBack).SetOwner(this).OnComplete([this] {
      if (RightCheckMarkEffect) RightCheckMarkEffect->Play();
    });
  // Counted from the start of the growth, so the finished boards stand for about 1.3 s before the
  // callback.
  co_await clay::Seconds(1.6f);
  if (auto callback = _callback) callback();
}

void ShowDoneOneDishResult::Hide() {
  StopCoroutine("ShowResult");
  for (auto* board : {LeftBoard.Get(), RightBoard.Get()})
    if (board) board->SetLocalScale(glm::vec3(0));
  _live.Stop();
  GetObject().SetActive(false);
}

// ---- the result panel's sides and dishes ----

void ShowSideControl::InitPlayer() {
  // Head and AIHead share the side, and each Init hides the other's picture, so a side can be set
  // up for either.
  if (AIHead) AIHead->GetObject().SetActive(false);
  if (!Head) return;
  Head->GetObject().SetActive(true);
  // When no player head can be loaded the picture keeps its present texture.
  if (auto head = ResourcesLoader::LoadPlayerHead()) Head->texture = head;
}

void ShowSideControl::InitAI(int index) {
  if (Head) Head->GetObject().SetActive(false);
  if (!AIHead) return;
  AIHead->GetObject().SetActive(true);
  // The index counts from 0. One outside the list leaves the present sprite and its size.
  if (index >= 0 && index < int(AIHeads.size())) {
    AIHead->sprite = AIHeads[size_t(index)];
    AIHead->SetNativeSize();
  }
}

void ShowSideControl::ShowIn(bool isFromRight) {
  auto* rt = GetObject().GetComponent<clay::RectTransform>();
  if (!rt) return;
  // Kept from the first call, as on the VS panel, so a repeated slide still ends at the right
  // place.
  if (!_placeKept) {
    _place = rt->AnchoredPosition();
    _placeKept = true;
  }
  // With a resting x of 200 the side starts at 1130 from the right or at -730 from the left.
  rt->SetAnchoredPosition(_place + glm::vec2(isFromRight ? kSideSlide : -kSideSlide, 0));
  clay::Tween::AnchorPos(*rt, _place, 0.5f).SetEase(clay::Ease::OutBounce);
}

void ShowSideControl::ShowFinalScore(int score, bool isShowEffect) {
  if (ScrollItems) ScrollItems->Show(score, isShowEffect);
}

void ShowSideControl::ShowWinMark() {
  if (!WinMark) return;
  // The mark's own scale is the tween's target, so it is read before 2.2 overwrites it.
  glm::vec3 own = WinMark->LocalScale();
  WinMark->GetObject().SetActive(true);
  WinMark->SetLocalScale(glm::vec3(2.2f));
  // The effect waits until the mark has shrunk into place.
  clay::Tween::Scale(*WinMark, own, 0.5f).SetEase(clay::Ease::OutElastic).SetOwner(this).OnComplete([this] {
    if (WinEffect) WinEffect->SetActive(true);
  });
}

// A quarter turn about x puts the card edge-on, so it cannot be seen until Show turns it back to
// 0.
void DishScoreShower::Awake() { GetTransform().SetLocalEulerAngles({90, 0, 0}); }

void DishScoreShower::Init(SpritePtr dishPic) {
  if (!DishImg) return;
  DishImg->sprite = std::move(dishPic);
  DishImg->SetNativeSize();
}

// `score1` is the player's side and `score2` the opponent's; the shorter overload leaves both
// texts as they are.
void DishScoreShower::Init(SpritePtr dishPic, int score1, int score2) {
  Init(std::move(dishPic));
  if (OurSideScore) OurSideScore->text = std::to_string(score1);
  if (AgainstSideScore) AgainstSideScore->text = std::to_string(score2);
}

// The delay lets the result panel turn its cards one after another.
void DishScoreShower::Show(float delay) {
  clay::Tween::LocalRotate(GetTransform(), {0, 0, 0}, 0.4f).SetDelay(delay).SetEase(clay::Ease::OutBounce);
}

// ---- the result panel ----

void ShowChallengeResultControl::Start() {
  // Edge-on, like the dish cards but about y; ShowResult turns it to face the view when the time
  // counts.
  if (TimeResult) TimeResult->SetLocalEulerAngles({0, 90, 0});
}

void ShowChallengeResultControl::Init(const std::vector<SpritePtr>& dishPicList, const std::vector<int>&,
                                      const std::vector<int>&, int ourSideTotalScore,
                                      int againstSideTotalScore, int ourSideTime, int againstSideTime,
                                      bool isShowTime, bool isWeWin, std::function<void()> callback) {
  // Stops at the shorter list: surplus pictures are ignored, and surplus cards keep what they
  // show.
  for (size_t i = 0; i < DishScoreList.size() && i < dishPicList.size(); ++i)
    if (DishScoreList[i]) DishScoreList[i]->Init(dishPicList[i]);
  _ourSideTotalScore = ourSideTotalScore;
  _againstSideTotalScore = againstSideTotalScore;
  // The lower time is marked; equal times go to the player.
  if (againstSideTime < ourSideTime) {
    // With 60 s for the player and 58 s for the AI only the AI's time is recoloured; at 60 s each
    // it is the player's.
    if (AgainstSideTime) {
      AgainstSideTime->font = OrangeFont;
      AgainstSideTime->color = OrangeColor;
    }
  } else if (OurSideTime) {
    OurSideTime->font = PurpleFont;
    OurSideTime->color = PurpleColor;
  }
  if (OurSideTime) OurSideTime->text = std::to_string(ourSideTime) + "s";
  if (AgainstSideTime) AgainstSideTime->text = std::to_string(againstSideTime) + "s";
  _isNeedShowTime = isShowTime;
  _isOurSideWin = isWeWin;
  _doneCallback = std::move(callback);
}

void ShowChallengeResultControl::StartShowResult(int aiIndex) {
  _aiIndex = aiIndex;
  if (BlackBg) BlackBg->SetEnabled(true);
  // A restart drops the earlier run, so its remaining steps and callback do not mix with the new
  // one.
  StopCoroutine("ShowResult");
  StartCoroutine(ShowResult(), "ShowResult");
}

// Sides slide in, dish cards turn, totals appear, then the time if asked for, the win mark and the
// callback. The fixed waits hold this order together, so a longer tween needs a longer wait after
// it.
clay::Routine ShowChallengeResultControl::ShowResult() {
  bool tie = _ourSideTotalScore == _againstSideTotalScore;
  AudioPlayManager::PlayEffectSound(tie ? AudioKeys::Effect::CTXS15008 : AudioKeys::Effect::CTXS15004);
  if (OurSide) {
    OurSide->InitPlayer();
    OurSide->GetObject().SetActive(true);
    OurSide->ShowIn(false);
  }
  if (AgainstSide) {
    AgainstSide->InitAI(_aiIndex);
    AgainstSide->GetObject().SetActive(true);
    AgainstSide->ShowIn(true);
  }
  co_await clay::Seconds(0.8f);
  if (DishScoreParent) DishScoreParent->SetActive(true);
  // Three cards start at 0, 0.2 and 0.4 s and turn for 0.4 s each, so the last ends with the 0.8 s
  // wait below. More cards would still be turning when the totals come.
  for (size_t i = 0; i < DishScoreList.size(); ++i)
    if (DishScoreList[i]) DishScoreList[i]->Show(float(i) * 0.2f);
  co_await clay::Seconds(0.8f);
  AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v08007);
  // The winner's side glows; on equal totals neither does.
  if (OurSide)
    OurSide->ShowFinalScore(_ourSideTotalScore, !tie && _ourSideTotalScore > _againstSideTotalScore);
  if (AgainstSide)
    AgainstSide->ShowFinalScore(_againstSideTotalScore, !tie && _againstSideTotalScore > _ourSideTotalScore);
  // Gives the totals time to be read before the time or the win mark draws the eye.
  co_await clay::Seconds(2.8f);
  if (_isNeedShowTime) {
    float voice = AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v08008);
    // The time turns into view only after the voice line. A negative length counts as no wait.
    co_await clay::Seconds(std::max(voice, 0.f));
    if (TimeResult) {
      TimeResult->GetObject().SetActive(true);
      clay::Tween::LocalRotate(*TimeResult, {0, 0, 0}, 0.3f).SetEase(clay::Ease::OutBounce);
    }
    co_await clay::Seconds(1);
  }
  auto* manager = CookChallengeManager::Current();
  // The winner is the one handed to Init, not worked out from the totals: at 10 to 10 neither side
  // glows, yet one still gets the mark.
  if (_isOurSideWin) {
    if (OurSide) OurSide->ShowWinMark();
    if (manager) manager->OnPlayerWinMarkShow();
  } else {
    if (AgainstSide) AgainstSide->ShowWinMark();
    if (manager) manager->OnAIWinMarkShow();
  }
  co_await clay::Seconds(2);
  // Copied for the same reason as in the other panels: the callback may replace the member while
  // it runs.
  if (auto done = _doneCallback) done();
}

// ---- the manager of the screens ----

void CookChallengeUIManager::Start() {
  if (BackBtn) BackBtn->onClick.Add(clay::Owned(this, &CookChallengeUIManager::OnClickBackButton));
}

void CookChallengeUIManager::OnClickBackButton() {
  if (auto* manager = CookChallengeManager::Current()) manager->GoToNectScene();
}

void CookChallengeUIManager::ShowBlackPass(std::function<void()> callback) {
  // Without the curtain the callback still runs at once, so the flow that waits for it goes on.
  if (!BlackBg) {
    if (callback) callback();
    return;
  }
  BlackBg->GetObject().SetActive(true);
  // The callback runs when the curtain has reached 0.8, so a change of scene made there happens
  // behind it. The curtain starts to clear 0.1 s later.
  clay::Tween::Fade(*BlackBg, 0.8f, 0.3f)
      .SetEase(clay::Ease::Linear)
      .SetOwner(this)
      .OnComplete([this, callback = std::move(callback)] {
        if (callback) callback();
        // Checked again because the callback may have removed the curtain.
        if (BlackBg) clay::Tween::Fade(*BlackBg, 0.f, 0.3f).SetDelay(0.1f).SetEase(clay::Ease::Linear);
      });
}

void CookChallengeUIManager::ShowVSPanel(Character::CharacterControl* player, ChallengeAI* ai,
                                         std::function<void()> callback) {
  if (!_showVSControl) return;
  // The panel is activated before its coroutine is started on it.
  _showVSControl->GetObject().SetActive(true);
  _showVSControl->Init(player, ai, std::move(callback));
  _showVSControl->StartShowVS();
}

void CookChallengeUIManager::HideVSPanel() {
  if (_showVSControl) _showVSControl->Hide();
}

void CookChallengeUIManager::StartCountTime(CookManager& manager) {
  // Remembered so that closing a dish comparison knows whether the opponent's window should
  // return.
  _counting = true;
  // Comes before the counter test, so the window opens even in a scene without a counter.
  ShowOpponent(true);
  if (!_timeCounter) return;
  _timeCounter->Init(manager);
  _timeCounter->Show();
}

// Moves only the window's camera to the 捧菜 place of this AI; filming, layer and texture go on as
// they are.
void CookChallengeUIManager::FilmOpponentHoldingItsDish(const ChallengeAI& ai) {
  if (!OpponentCamera) return;
  if (auto* gop = OpponentCamera->GetObject().GetComponent<ObjectPosition>())
    gop->SetInformation("捧菜" + std::to_string(ai.Index), false, &OpponentCamera->GetTransform());
}

void CookChallengeUIManager::StopCountTime() {
  // Cleared so that a comparison closed later does not reopen the window.
  _counting = false;
  ShowOpponent(false);
  if (_timeCounter) _timeCounter->Hide();
}

void CookChallengeUIManager::ShowOpponent(bool show) {
  // The image's parent is the window as a whole, so its frame goes and comes with the picture.
  clay::Transform* window = OpponentImage ? OpponentImage->GetTransform().Parent() : nullptr;
  if (window) window->GetObject().SetActive(show);
  if (!show) {
    // Returns the AI to layer 0, leaving it free for the comparison to film.
    _opponent.Stop();
    return;
  }
  auto* challenge = CookChallengeManager::Current();
  ChallengeAI* ai = challenge ? challenge->AI() : nullptr;
  // Only the AI half is used; the empty chef half makes Film return null and changes nothing.
  _opponent.Start(nullptr, nullptr, nullptr, OpponentCamera.Get(), OpponentImage.Get(),
                  ai ? &ai->GetObject() : nullptr);
}

void CookChallengeUIManager::ShowDoneOneDishResult(SpritePtr dishPic, Character::CharacterControl* player,
                                                   ChallengeAI* ai, bool isAIDone,
                                                   std::function<void()> callback) {
  // Calls back at once when the scene has no such panel, so the cooking flow is not left waiting.
  if (!_showDoneOneDishResult) {
    if (callback) callback();
    return;
  }
  // The comparison films the opponent itself, holding its dish or still at work: the window beside the
  // timer goes while it shows, and comes back if the player cooks on.
  ShowOpponent(false);
  // Activating the panel runs OnEnable, which folds the boards away, before Init and the sequence
  // begin.
  _showDoneOneDishResult->GetObject().SetActive(true);
  _showDoneOneDishResult->Init(std::move(dishPic), player, ai, isAIDone, std::move(callback));
  _showDoneOneDishResult->StartShowResult();
}

void CookChallengeUIManager::HideDoneOneDishResultPanel() {
  // Hide must come first: it puts the AI back on layer 0. Done after ShowOpponent, it would take
  // the AI out of the window's picture again.
  if (_showDoneOneDishResult) _showDoneOneDishResult->Hide();
  if (_counting) ShowOpponent(true);
}

void CookChallengeUIManager::ShowResultPanel(const std::vector<SpritePtr>& dishPicList, int aiIndex,
                                             const std::vector<int>& ourSideResultList,
                                             const std::vector<int>& againstSideResultList,
                                             int ourSideTotalScore, int againstSideTotalScore,
                                             int ourSideTime, int againstSideTime, bool isShowTime,
                                             bool isWeWin, std::function<void()> callback) {
  // As with the comparison, a missing panel skips the show but not what follows it.
  if (!_showChallengeResultControl) {
    if (callback) callback();
    return;
  }
  _showChallengeResultControl->GetObject().SetActive(true);
  _showChallengeResultControl->Init(dishPicList, ourSideResultList, againstSideResultList, ourSideTotalScore,
                                    againstSideTotalScore, ourSideTime, againstSideTime, isShowTime, isWeWin,
                                    std::move(callback));
  _showChallengeResultControl->StartShowResult(aiIndex);
}

void CookChallengeUIManager::HideResultPanel() {
  if (_showChallengeResultControl) _showChallengeResultControl->GetObject().SetActive(false);
}

}  // namespace Pantrovia::Cook
