#pragma once
// The lottery's debug harness (debug builds only): a button in the middle of the screen starts a run
// that draws one capsule a frame with the lottery's own rules and counts what came out, so the settings'
// weights can be checked against many draws. Its first frame erases the collection and grants the
// scene's default pieces, as a first visit would.
#include <boost/describe.hpp>

#include <array>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton/singleton.h"
#include "game/progression/draw/draw_controller.h"

namespace Pantrovia::Draw {

class DrawSimulator : public Singleton<DrawSimulator> {
 public:
  static constexpr float kButtonWidth = 300, kButtonHeight = 100;

  clay::Ref<DrawController> DrawControllerIns;
  std::vector<DrawResult> DefaultCollectList;

  void Start() override;
  void Update() override;
  /// The button: builds the pool and draws once a frame, at the frame's end, until the scene ends.
  void StartDraw();

  int DrawCount() const { return _drawCount; }
  int CoinCount() const { return _coinCount; }
  int EmptyCount() const { return _emptyCount; }
  /// Draws of each prize kind, by `DrawItemType` value.
  int CountOf(DrawItemType type) const { return _typeCounts.at(size_t(type)); }
  bool IsDrawing() const { return _isDrawing; }

 private:
  clay::Routine DrawEachFrame();

  int _drawCount = 0, _coinCount = 0, _emptyCount = 0;
  std::array<int, 10> _typeCounts{};
  bool _isDrawing = false;

 public:
  BOOST_DESCRIBE_CLASS(DrawSimulator, (Singleton<DrawSimulator>), (DrawControllerIns, DefaultCollectList), (),
                       (_drawCount, _coinCount, _emptyCount, _isDrawing))
};

}  // namespace Pantrovia::Draw
