#pragma once
// The appliance lottery scene: one capsule and a free second one. The machine drops in and presents a
// capsule; its tap draws by the lottery's rules, its opening shows the prize (coins fly to the bar and are
// credited as they land), then the once-more button offers the free draw while the return button lets
// the child leave. After the second prize the lottery ends by itself. The first visit grants the scene's
// default pieces. Debug builds start a draw with the key C.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/progression/draw/draw_controller.h"
#include "game/progression/draw/egg_machine_controller.h"
#include "game/progression/draw/show_draw_result_control.h"

namespace Pantrovia::Draw {

class DrawManager : public Singleton<DrawManager>, public PrizeShowListener {
 public:
  clay::Ref<EggMachineController> EggMachine;
  clay::Ref<ShowDrawResultControl> ShowControl;
  clay::Ref<DrawController> DrawControllerIns;
  std::vector<DrawResult> DefaultCollectList;
  clay::Ref<CommonUIButtonBase> OnceMoreBtn;
  clay::Ref<clay::Image> OnceMoreImg;
  std::shared_ptr<const clay::Sprite> FreeOnceMoreTex;
  clay::Ref<CommonUIButtonBase> ReturnBtn;

  void Start() override;
  void Update() override;

  void StartDraw(std::function<void()> doneCallback);
  /// The capsule's tap: the draw, and its opening effect 0.15 s later.
  void OnClickEgg();
  /// The capsule's opening: the prize shown, flying to where it is paid.
  void OnEggOpen();
  void OnCoinStartFly() override;
  void OnCoinFlyEnd() override;
  void AfterGetPrize() override;
  void FinishDraw();
  void OnceAgain();
  void OnClickOnceMoreBtn();
  void OnDownOnceMoreBtn();
  void OnClickReturn();
  void StartScaleButton();

  const DrawResult& LastDraw() const { return _drawResult; }
  bool IsOnceMoreOffered() const { return _isOnceMore; }

 private:
  void SlideCoinBar(float y);
  void StopButtonTweens();

  DrawResult _drawResult;
  clay::Ref<clay::Object> _returnBtnObj;
  bool _isReturnBtnShow = false;
  bool _isOnceMore = false;
  std::function<void()> _doneDrawCallback;
  clay::Sequence _buttonPulse;

 public:
  BOOST_DESCRIBE_CLASS(DrawManager, (Singleton<DrawManager>),
                       (EggMachine, ShowControl, DrawControllerIns, DefaultCollectList, OnceMoreBtn,
                        OnceMoreImg, FreeOnceMoreTex, ReturnBtn),
                       (), (_drawResult, _isReturnBtnShow, _isOnceMore))
};

}  // namespace Pantrovia::Draw
