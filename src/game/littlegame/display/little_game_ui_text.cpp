/*
 * Lends out the texts of a fixed set in turn: a call places one, makes it opaque, then fades and
 * lifts it with two tweens and hides it when the lift ends.
 */
#include "game/littlegame/display/little_game_ui_text.h"

#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia::LittleGame {

namespace {
// A text stays still and opaque this long first, so a duration of 0.8 hides it after 1 second.
constexpr float kHoldSeconds = 0.2f;
}  // namespace

void LittleGameUIText::ShowUIText(glm::vec3 pos, const std::string& value, float duration, float scale) {
  if (texts.empty()) return;
  clay::Text* text = texts[_currentIndex].Get();
  // The turn moves on before the null test, so an empty slot loses one message but never blocks
  // the rest.
  _currentIndex = (_currentIndex + 1) % int(texts.size());
  if (!text) return;
  clay::Transform& t = text->GetTransform();
  // A text still rising is taken over: its tweens end here.
  clay::Tweens::Kill(&t);
  clay::Tweens::Kill(text);
  t.SetPosition(pos);
  glm::vec3 local = t.LocalPosition();
  t.SetLocalPosition({local.x, local.y, 0});
  text->text = value;
  text->color = glm::vec4(1);
  t.SetLocalScale(glm::vec3(scale));
  text->GetObject().SetActive(true);
  clay::Ref<clay::Text> ref(text);
  clay::Tween::ToColor(*text, clay::Color(1, 1, 1, 0), duration).SetDelay(kHoldSeconds);
  clay::Tween::LocalMoveY(t, local.y + kRise, duration).SetDelay(kHoldSeconds).OnComplete([ref, duration] {
    // The text may be gone by the time the lift ends.
    if (!ref) return;
    ref->GetObject().SetActive(false);
    clay::Tween::ToColor(*ref, clay::Color(1, 1, 1, 1), duration);
  });
}

}  // namespace Pantrovia::LittleGame
