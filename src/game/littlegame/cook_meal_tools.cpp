/*
 * Works out how mini-game UI and split-screen cameras adapt to the screen's shape. The rules are
 * plain functions of an aspect, and thin wrappers feed them the current one, so a rule can be
 * evaluated for any shape. The edge shifts end in ShiftX, and the pivot helpers build on
 * ChangePivotWithoutMove.
 */
#include "game/littlegame/cook_meal_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/little_game_table.h"

namespace Pantrovia::LittleGame {

namespace {
// The height is raised to at least 1 so that a screen without a size can't divide by zero.
float ScreenAspect() { return float(clay::Screen::Width()) / float(std::max(1, clay::Screen::Height())); }

// The shift is added to the present position, so a second call moves the element again. Elements
// on the right go left, the others right.
void ShiftX(clay::Transform& tran, bool isRight, float shift, const char* what, float aspect) {
  auto* rect = dynamic_cast<clay::RectTransform*>(&tran);
  if (!rect || shift == 0) return;
  glm::vec2 at = rect->AnchoredPosition();
  clay::LogInfo("{}{} {} {}", what, tran.GetObject().Name(), at.x, aspect);
  rect->SetAnchoredPosition({at.x + (isRight ? -shift : shift), at.y});
}
}  // namespace

std::string CookMealTools::GetEventGameName(Pantrovia::LittleGameType gameType) {
  if (const LittleGameInfo* game = FindLittleGame(gameType)) return game->EntryLabel;
  return "获取游戏名异常！" + Utility::EnumName(gameType);
}

float CookMealTools::PadShift(float a, float defaultProportion, float moveX) {
  if (a < defaultProportion) return 0;
  if (a > 2) return moveX;
  // The ramp runs from 1.6 to 2 whatever `defaultProportion` is. With a `moveX` of 70, aspect 1.6
  // gives 30, 1.8 gives t = 0.5 and so 50, and 2 gives 70.
  float t = std::clamp((a * 0.5f - 0.8f) * 5, 0.f, 1.f);
  return 30 + (moveX - 30) * t;
}

float CookMealTools::NotchShift(float a, float moveX, bool isLerp) {
  if (a <= 2) return 0;
  if (!isLerp) return moveX;
  // At aspect 2.1 about half of `moveX` is applied.
  return moveX * std::clamp((a - 2) / 0.20000005f, 0.f, 1.f);
}

void CookMealTools::GetUIXIsHWPad(clay::Transform& tran, bool isRight, float defaultProportion, float moveX) {
  float a = ScreenAspect();
  ShiftX(tran, isRight, PadShift(a, defaultProportion, moveX), "适配挖孔屏", a);
}

void CookMealTools::GetUIXIsIphoneX(clay::Transform& tran, bool isRight, float moveX, bool isLerp) {
  float a = ScreenAspect();
  ShiftX(tran, isRight, NotchShift(a, moveX, isLerp), "适配IphoneX", a);
}

CookUITool::ScreenResolution CookUITool::ResolutionOf(float aspect, float offset) {
  // An offset of 0.5 puts the threshold near 1.556, so a 1.6 screen counts as 16:9 and a 1.5
  // screen as 4:3.
  float threshold = 1.3333334f + offset * 0.44444442f;
  return aspect >= threshold ? ScreenResolution::Screen16TO9 : ScreenResolution::Screen4To3;
}

CookUITool::ScreenResolution CookUITool::GetScreenResolution(float offset) {
  return ResolutionOf(ScreenAspect(), offset);
}

float CookUITool::HalfScreenWidening(float aspect) {
  float half = aspect * 0.5f, keep = clay::Camera::KeepWidthAspect();
  // With a kept aspect of 1.5 and a screen of 2, each half is 1 wide per height and the view grows
  // 1.5 times. A kept aspect of zero or less turns the widening off.
  return keep > 0 && half > 0 && half < keep ? keep / half : 1.f;
}

float CookUITool::HalfScreenWidening() { return HalfScreenWidening(ScreenAspect()); }

// For 90 degrees and no widening one metre of distance shows 2 m of height, so 3 m need 1.5 m;
// across a half of aspect 0.75 it shows 1.5 m and they need 2 m.
float CookUITool::HalfViewDistance(float fieldOfView, float seen, bool across) {
  // What one metre of distance shows along the half's height; its width is that times the half's aspect.
  float perMetre = 2 * std::tan(glm::radians(fieldOfView) * 0.5f) * HalfScreenWidening();
  if (across) perMetre *= ScreenAspect() * 0.5f;
  return perMetre > 0 ? seen / perMetre : 0.f;
}

bool CookUITool::IsInScreenX(const clay::Transform& target, const clay::Transform& canvas,
                             float customRadius) {
  auto* t = dynamic_cast<const clay::RectTransform*>(&target);
  auto* c = dynamic_cast<const clay::RectTransform*>(&canvas);
  if (!t || !c) return false;
  float r = customRadius != 0 ? customRadius : t->LocalScale().x * t->SizeDelta().x * 0.5f;
  // Dividing by the canvas scale brings the position into canvas units. The test takes the
  // canvas's middle as x = 0: a 1000 wide canvas and a radius of 50 accept anything strictly
  // between -550 and 550.
  float x = target.Position().x / canvas.LocalScale().x;
  float half = c->SizeDelta().x * 0.5f;
  return -half - r < x && x < half + r;
}

void CookUITool::ChangePivotWithoutMove(clay::Transform& target, glm::vec2 p) {
  auto* t = dynamic_cast<clay::RectTransform*>(&target);
  if (!t) return;
  glm::vec2 old = t->Pivot(), size = t->SizeDelta();
  glm::vec3 scale = t->LocalScale();
  // The anchored position is where the pivot stands, so it must travel with the pivot: from 0 to
  // 0.5 on an unscaled 200 wide element it moves by 100.
  t->SetAnchoredPosition(t->AnchoredPosition() +
                         glm::vec2((p.x - old.x) * scale.x * size.x, (p.y - old.y) * scale.y * size.y));
  t->SetPivot(p);
}

glm::vec3 CookUITool::GetTargetPivotPosition(clay::Transform& target, glm::vec2 targetPivot) {
  auto* t = dynamic_cast<clay::RectTransform*>(&target);
  if (!t) return target.Position();
  glm::vec2 old = t->Pivot();
  // The pivot is moved only to read its position and then put back, so the element ends as it
  // began.
  ChangePivotWithoutMove(target, targetPivot);
  glm::vec3 at = target.Position();
  ChangePivotWithoutMove(target, old);
  return at;
}

glm::vec2 CookUITool::GetPiecePivot(int pieceCount, int pieceIndex) {
  if (pieceCount <= 1) return {0.5f, 0.5f};
  // Slice middles are counted clockwise from the top, the first lying half a slice on. Of four
  // pieces, piece 1 is at 45 degrees, giving (0.75, 0.75), and piece 2 at -45, giving (0.75,
  // 0.25).
  float a = glm::radians(90.f - (360.f / (2.f * float(pieceCount))) * (2.f * float(pieceIndex) - 1.f));
  float reach = 0.5f / std::sqrt(2.f);
  return {0.5f + std::cos(a) * reach, 0.5f + std::sin(a) * reach};
}

void HWPadUIX::Awake() {
  constexpr float kPadProportion = 1.6f, kPadShift = 70;
  CookMealTools::GetUIXIsHWPad(GetTransform(), isRight, kPadProportion, kPadShift);
}

}  // namespace Pantrovia::LittleGame
