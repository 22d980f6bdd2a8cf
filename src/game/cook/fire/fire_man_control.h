#pragma once
// The firemen's show when every station of the kitchen burns: the crew runs in with hoses, the flames go
// out one by one, smoke clears and the room is calm again. While it runs the first table is moved out of
// the crew's way and the other tables are hidden; the kitchen fire drives the steps at their times.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton/singleton.h"

namespace Pantrovia::Cook {

class FireManControl : public Singleton<FireManControl> {
 public:
  std::vector<clay::Ref<clay::Animator>> Anims;
  std::vector<clay::Ref<clay::Animator>> FireEffectAnimList;
  std::vector<clay::Ref<clay::Object>> FireExtinguisherSmokeList;
  std::vector<clay::Ref<clay::Object>> ToolAnimObjList;
  clay::Ref<clay::Object> EnterAtmosphere, PutOffAtmosphere;

  void Start() override;
  void StartShow();
  void ShowFireExtinguisherSmoke();
  void ReturnSeats();
  void StopEffect();
  void ShowPutOffAtmosphere();
  void Destroy();

 private:
  clay::Routine PlayShowSounds();
  clay::Ref<clay::Transform> _seat1;
  glm::vec3 _oriSeat1Pos{0};
  glm::vec3 _fixSeat1Pos{0.41f, -0.35f, -3.18f};

 public:
  BOOST_DESCRIBE_CLASS(FireManControl, (clay::Component),
                       (Anims, FireEffectAnimList, FireExtinguisherSmokeList, ToolAnimObjList,
                        EnterAtmosphere, PutOffAtmosphere),
                       (), ())
};

}  // namespace Pantrovia::Cook
