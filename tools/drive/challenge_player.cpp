#include "challenge_player.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "restaurant_player.h"

namespace Pantrovia::Drive {
namespace {

class ChallengePlayer : public PlayerStrategy {
 public:
  void Think(PlayerContext& c) override {
    // A paused challenge goes on by the panel's resume once it has grown; never by the way out.
    if (auto resume = c.TargetEnding("Panel/Board/Resume")) {
      clay::Object* button = clay::Object::Find(resume->path);
      if (button && button->GetTransform().LocalScale().x > .99f * RestaurantPauseControl::kPanelButtonScale)
        c.Tap(resume->Center(), 30);
      else
        c.Step(10);
      return;
    }
    if (CookNextDish(c)) return;
    c.Step(10);
  }
};

}  // namespace

std::unique_ptr<PlayerStrategy> MakeChallengePlayer() { return std::make_unique<ChallengePlayer>(); }

}  // namespace Pantrovia::Drive
