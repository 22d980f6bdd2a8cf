#pragma once
// The screens of the cook challenge. CookChallengeUIManager owns the black image of the scene's passes,
// the back button and the panels, and is the only way the challenge manager reaches them: the VS panel of
// the opening (both cooks filmed live, sliding in and shaking), the comparison when the player's dish is
// done (both cooks filmed live, a check mark for each one that has finished), the result panel (heads,
// rolling totals, the time comparison when it decides, the winner's mark) and the cook timer.
//
// A filmed cook is moved to its own layer (the chef 17, the AI 15), which only its panel camera draws;
// each camera films into a picture the panel makes when it shows and frees when it hides or goes.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/restaurant/stage/stage_effects.h"

namespace clay::render {
class RenderTexture;
}

namespace Pantrovia::Cook {

class ChallengeAI;
class ChallengeTimeCounter;
class CookManager;
using SpritePtr = std::shared_ptr<const clay::Sprite>;

/// Two cameras filming the chef and the AI into two pictures.
class LiveCookPictures {
 public:
  /// The pictures are square; 512 pixels hold the panels' largest (480 canvas units) on every screen the
  /// game runs at, for a quarter of what 1024 would cost to draw each frame.
  static constexpr int kChefLayer = 17, kAILayer = 15, kPictureSize = 512;
  void Start(clay::Camera* chefCam, clay::RawImage* chefImg, clay::Object* chef, clay::Camera* aiCam,
             clay::RawImage* aiImg, clay::Object* ai);
  /// The cooks back on the default layer, the pictures freed.
  void Stop();
  bool IsFilming() const { return _chefTexture || _aiTexture; }

 private:
  clay::Ref<clay::Camera> _chefCam, _aiCam;
  clay::Ref<clay::RawImage> _chefImg, _aiImg;
  clay::Ref<clay::Object> _chef, _ai;
  std::shared_ptr<clay::render::RenderTexture> _chefTexture, _aiTexture;
};

class ShowVSControl : public clay::Component {
 public:
  clay::Ref<clay::Camera> PlayerCam, AICamera;
  clay::Ref<clay::RectTransform> PlayerImgTrans, AIImgTrans;
  float ShakeStrength = 50;
  float ImgMoveDuration = 0.3f;
  clay::Ref<clay::Object> VSEffect;

  void Init(Character::CharacterControl* player, ChallengeAI* ai, std::function<void()> callback);
  void StartShowVS();
  void Hide();
  void OnDestroy() override { _live.Stop(); }
  bool IsFilming() const { return _live.IsFilming(); }

 private:
  clay::Routine ShowVS();
  clay::Ref<Character::CharacterControl> _player;
  clay::Ref<ChallengeAI> _ai;
  std::function<void()> _callback;
  LiveCookPictures _live;
  glm::vec2 _playerAt{0}, _aiAt{0};
  bool _placesKept = false;

 public:
  BOOST_DESCRIBE_CLASS(ShowVSControl, (clay::Component),
                       (PlayerCam, AICamera, PlayerImgTrans, AIImgTrans, ShakeStrength, ImgMoveDuration,
                        VSEffect),
                       (), ())
};

class ShowDoneOneDishResult : public clay::Component {
 public:
  clay::Ref<clay::Image> DishImg;
  clay::Ref<clay::Transform> PlayerPoint;
  clay::Ref<clay::Camera> PlayerCam, AICamera;
  clay::Ref<clay::RawImage> PlayerImg, AIImg;
  clay::Ref<clay::Transform> LeftBoard, RightBoard;
  clay::Ref<clay::ParticleSystem> LeftCheckMarkEffect, RightCheckMarkEffect;

  void OnEnable() override;
  void Init(SpritePtr dishPic, Character::CharacterControl* player, ChallengeAI* ai, bool isAIDone,
            std::function<void()> callback);
  void StartShowResult();
  void Hide();
  void OnDestroy() override { _live.Stop(); }
  bool IsFilming() const { return _live.IsFilming(); }

 private:
  clay::Routine ShowResult();
  clay::Ref<Character::CharacterControl> _player;
  clay::Ref<ChallengeAI> _ai;
  std::function<void()> _callback;
  bool _isAIDone = false;
  LiveCookPictures _live;

 public:
  BOOST_DESCRIBE_CLASS(ShowDoneOneDishResult, (clay::Component),
                       (DishImg, PlayerPoint, PlayerCam, AICamera, PlayerImg, AIImg, LeftBoard, RightBoard,
                        LeftCheckMarkEffect, RightCheckMarkEffect),
                       (), ())
};

class ShowSideControl : public clay::Component {
 public:
  clay::Ref<clay::Transform> WinMark;
  clay::Ref<ScrollItemsControl> ScrollItems;
  /// The player's head photo.
  clay::Ref<clay::RawImage> Head;
  /// The AI's head picture, in the photo's place.
  clay::Ref<clay::Image> AIHead;
  clay::Ref<clay::Object> WinEffect;
  /// One head picture a level.
  std::vector<SpritePtr> AIHeads;

  void InitPlayer();
  void InitAI(int index);
  void ShowIn(bool isFromRight);
  void ShowFinalScore(int score, bool isShowEffect);
  void ShowWinMark();
  bool IsWinMarkShown() const { return WinMark && WinMark->GetObject().ActiveSelf(); }

 private:
  glm::vec2 _place{0};
  bool _placeKept = false;

 public:
  BOOST_DESCRIBE_CLASS(ShowSideControl, (clay::Component),
                       (WinMark, ScrollItems, Head, AIHead, WinEffect, AIHeads), (), ())
};

class DishScoreShower : public clay::Component {
 public:
  clay::Ref<clay::Image> DishImg;
  clay::Ref<clay::Text> OurSideScore, AgainstSideScore;

  void Awake() override;
  void Init(SpritePtr dishPic);
  void Init(SpritePtr dishPic, int score1, int score2);
  void Show(float delay);

  BOOST_DESCRIBE_CLASS(DishScoreShower, (clay::Component), (DishImg, OurSideScore, AgainstSideScore), (), ())
};

class ShowChallengeResultControl : public clay::Component {
 public:
  clay::Ref<clay::Image> BlackBg;
  clay::Ref<ShowSideControl> OurSide, AgainstSide;
  clay::Ref<clay::Transform> TimeResult;
  clay::Ref<clay::Text> OurSideTime, AgainstSideTime;
  /// The fonts and colours that mark the lower time.
  std::string PurpleFont, OrangeFont;
  glm::vec4 PurpleColor{0.55f, 0.3f, 0.85f, 1}, OrangeColor{1, 0.55f, 0.1f, 1};
  clay::Ref<clay::Object> DishScoreParent;
  std::vector<clay::Ref<DishScoreShower>> DishScoreList;

  void Start() override;
  void Init(const std::vector<SpritePtr>& dishPicList, const std::vector<int>& ourSideResultList,
            const std::vector<int>& againstSideResultList, int ourSideTotalScore, int againstSideTotalScore,
            int ourSideTime, int againstSideTime, bool isShowTime, bool isWeWin,
            std::function<void()> callback);
  void StartShowResult(int aiIndex);
  bool IsTimeShown() const { return _isNeedShowTime; }

 private:
  clay::Routine ShowResult();
  int _ourSideTotalScore = 0, _againstSideTotalScore = 0, _aiIndex = 0;
  bool _isNeedShowTime = false, _isOurSideWin = false;
  std::function<void()> _doneCallback;

 public:
  BOOST_DESCRIBE_CLASS(ShowChallengeResultControl, (clay::Component),
                       (BlackBg, OurSide, AgainstSide, TimeResult, OurSideTime, AgainstSideTime, PurpleFont,
                        OrangeFont, PurpleColor, OrangeColor, DishScoreParent, DishScoreList),
                       (), ())
};

class CookChallengeUIManager : public Singleton<CookChallengeUIManager> {
 public:
  clay::Ref<clay::Image> BlackBg;
  clay::Ref<ShowChallengeResultControl> _showChallengeResultControl;
  clay::Ref<ChallengeTimeCounter> _timeCounter;
  clay::Ref<ShowVSControl> _showVSControl;
  clay::Ref<Cook::ShowDoneOneDishResult> _showDoneOneDishResult;
  clay::Ref<CommonUIButtonBase> BackBtn;
  /// The opponent's window beside the cook timer: the AI filmed cooking at its cart while the player cooks.
  clay::Ref<clay::Camera> OpponentCamera;
  clay::Ref<clay::RawImage> OpponentImage;

  void Start() override;
  void OnDestroy() override { _opponent.Stop(); }
  bool IsFilmingOpponent() const { return _opponent.IsFilming(); }
  /// The window is shown, filming, while the player cooks, and not during a dish's comparison.
  bool IsShowingOpponent() const {
    clay::Transform* window = OpponentImage ? OpponentImage->GetTransform().Parent() : nullptr;
    return window && window->GetObject().ActiveInHierarchy() && IsFilmingOpponent();
  }
  void ShowBlackPass(std::function<void()> callback);
  void ShowVSPanel(Character::CharacterControl* player, ChallengeAI* ai, std::function<void()> callback);
  void HideVSPanel();
  /// The opponent has held its dish up while the player cooks on: its window turns to where it stands.
  void FilmOpponentHoldingItsDish(const ChallengeAI& ai);
  void StartCountTime(CookManager& manager);
  void StopCountTime();
  void ShowDoneOneDishResult(SpritePtr dishPic, Character::CharacterControl* player, ChallengeAI* ai,
                             bool isAIDone, std::function<void()> callback);
  void HideDoneOneDishResultPanel();
  void ShowResultPanel(const std::vector<SpritePtr>& dishPicList, int aiIndex,
                       const std::vector<int>& ourSideResultList,
                       const std::vector<int>& againstSideResultList, int ourSideTotalScore,
                       int againstSideTotalScore, int ourSideTime, int againstSideTime, bool isShowTime,
                       bool isWeWin, std::function<void()> callback);
  void HideResultPanel();
  void OnClickBackButton();

  BOOST_DESCRIBE_CLASS(CookChallengeUIManager, (clay::Component),
                       (BlackBg, _showChallengeResultControl, _timeCounter, _showVSControl,
                        _showDoneOneDishResult, BackBtn, OpponentCamera, OpponentImage),
                       (), ())

 private:
  void ShowOpponent(bool show);
  LiveCookPictures _opponent;
  bool _counting = false;
};

}  // namespace Pantrovia::Cook
