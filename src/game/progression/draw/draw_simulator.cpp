/*
 * Repeats the real lottery draw once a frame and tallies the outcomes for display on a debug
 * button. Start resets the tallies and the saved collection, Update draws the button and watches
 * for a press, and StartDraw launches the endless coroutine. Results are counted but not added to
 * the collection, so the pool built at the start stays valid for the whole run while the not-drawn
 * counts go on rising.
 */
#include "game/progression/draw/draw_simulator.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/debug_gui.h"
#include "game/progression/collect_draw_piece_control.h"

namespace Pantrovia::Draw {

namespace {

// Centred on the current screen size: at 1920 by 1080 the corner is at 810, 490.
clay::Rect ButtonRect() {
  return {(float(clay::Screen::Width()) - DrawSimulator::kButtonWidth) / 2,
          (float(clay::Screen::Height()) - DrawSimulator::kButtonHeight) / 2, DrawSimulator::kButtonWidth,
          DrawSimulator::kButtonHeight};
}

}  // namespace

void DrawSimulator::Start() {
  // The harness wipes the collection: it has no place in a player's game.
  if (!clay::Platform::IsDebugBuild()) {
    GetObject().SetActive(false);
    return;
  }
  _drawCount = _coinCount = _emptyCount = 0;
  _typeCounts.fill(0);
  // Erased before the grants below, which would otherwise be wiped with the rest.
  CollectDrawPieceControl::ClearAllData();
  clay::LogInfo("清空全部抽奖数据!!!");
  for (const DrawResult& piece : DefaultCollectList)
    CollectDrawPieceControl::AddCollect(piece.Type, piece.PieceIndex, true);
}

void DrawSimulator::Update() {
  clay::Rect button = ButtonRect();
  std::string label = _isDrawing ? "抽取中..." : "开始抽取";
  if (_drawCount > 0) label += fmt::format("\n{} 次  金币 {}  空 {}", _drawCount, _coinCount, _emptyCount);
  clay::DebugGui::Label(button, label, glm::vec4(1), 24);
  if (!_isDrawing && clay::Input::GetMouseButtonDown(0) && button.Contains(clay::Input::MousePosition()))
    StartDraw();
}

void DrawSimulator::StartDraw() {
  // _isDrawing is never set back, so a second run cannot start beside the first.
  if (_isDrawing || !DrawControllerIns) return;
  _isDrawing = true;
  DrawControllerIns->InitPools();
  clay::LogInfo("-------------开始抽取-------------");
  StartCoroutine(DrawEachFrame(), "DrawEachFrame");
}

clay::Routine DrawSimulator::DrawEachFrame() {
  while (true) {
    co_await clay::EndOfFrame{};
    DrawResult result = DrawControllerIns->Draw();
    ++_drawCount;
    ++_typeCounts.at(size_t(result.Type));
    if (result.Type == DrawItemType::空) ++_emptyCount;
    _coinCount += DrawController::GetCoint(result.Type);
  }
}

}  // namespace Pantrovia::Draw
