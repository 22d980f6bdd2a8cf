#pragma once
// The mini-game lottery: after a won challenge, one capsule in the game's own scene. It covers the
// screen, draws by the lottery's rules, drops the shared capsule machine in and lets it present the
// capsule; the capsule's tap plays its opening effect, and its opening shows the prize: coins fly to the
// coin bar and are credited as they land, an empty capsule shows nothing for a moment. Then the machine
// goes and the caller's finish runs.
#include <boost/describe.hpp>

#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton/singleton.h"
#include "game/progression/draw/draw_controller.h"
#include "game/progression/draw/egg_machine_controller.h"
#include "game/progression/draw/show_draw_result_control.h"

namespace Pantrovia::LittleGame {

class CookDrawManager : public Singleton<CookDrawManager>, public Draw::PrizeShowListener {
 public:
  static constexpr float kEffectDelay = .15f;
  static constexpr float kEmptyEndDelay = 1;

  clay::Ref<Draw::EggMachineController> EggMachine;
  clay::Ref<Draw::ShowDrawResultControl> ShowControl;
  clay::Ref<Draw::DrawController> DrawControllerIns;
  /// Covers the game's interface while the lottery runs.
  clay::Ref<clay::Object> UIMask;

  /// `done` runs once the prize is in hand, `finish` when the machine has gone.
  void StartDraw(std::function<void()> done, std::function<void()> finish);
  void OnceAgain();
  void AfterFirstDraw();
  void FinishDraw();
  /// The capsule's tap: its opening effect 0.15 s later, with the empty sound for nothing.
  void OnClickEgg();
  /// The capsule opened in a mini-game scene: the prize is shown (nothing, for an empty capsule, and
  /// after 1 s the lottery ends).
  void OnEggOpenInGame();
  /// The capsule opened on the select screen: nothing to do there.
  void OnEggOpenInSelectScene() {}

  void OnCoinStartFly() override;
  void OnCoinFlyEnd() override;
  void AfterGetPrize() override;

  const Draw::DrawResult& LastDraw() const { return _drawResult; }

 private:
  void End();

  Draw::DrawResult _drawResult;
  std::function<void()> _done, _finish;
  bool _paid = false;

 public:
  BOOST_DESCRIBE_CLASS(CookDrawManager, (Singleton<CookDrawManager>),
                       (EggMachine, ShowControl, DrawControllerIns, UIMask), (), (_drawResult, _paid))
};

}  // namespace Pantrovia::LittleGame
