#pragma once
// The coin rain that rewards a won cook challenge: physical coins rain down under weakened gravity and
// the player collects them by tapping or swiping over them; after a while the rest are swept up. The
// coin bar receives TotalCoinNum in all however many the player catches, and never more: every credit
// counts against what is left to credit, also when the scene is left early.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer_handlers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia {

class EconomyCoinControl;

/// One physical coin of the rain; collected once, by a tap, a finger passing over it or the sweep.
class CoinItem : public clay::Component, public clay::IPointerDownHandler, public clay::IPointerEnterHandler {
 public:
  bool IsCollected = false;

  void GetCollected();
  void OnPointerDown(clay::PointerEventData&) override { GetCollected(); }
  void OnPointerEnter(clay::PointerEventData&) override { GetCollected(); }
  void Start() override;

 private:
  clay::Ref<clay::Rigidbody> _rigidbody;

 public:
  BOOST_DESCRIBE_CLASS(CoinItem, (clay::Component), (IsCollected), (), ())
};

class CoinGenerator : public Singleton<CoinGenerator> {
 public:
  /// The rain never holds more coins than this.
  static constexpr int kMaxCoins = 200;
  static constexpr float kNormalGravity = -9.81f;
  static constexpr const char* kCollectLoop = AudioKeys::Effect::CTXS19012;

  std::string OriCoinObj;
  float Delay = 0;
  float Duration = 2;
  float Range = .4f;
  float Gravity = 1.5f;
  float CollectDuration = 3;
  int TotalCoinNum = 200;
  /// Collect effects (UI templates), numbered 1 to n in their names.
  std::vector<std::string> CoinEffectList;
  clay::Ref<clay::Camera> MainCamera;
  clay::Ref<clay::Camera> UICamera;
  /// The landing sound.
  std::string Clip = AudioKeys::Effect::CTXS13022;

  void Generate(std::function<void()> cb);
  /// The restaurant the reward's report names (the challenge's, whose record it comes from).
  void SetBonusRestaurant(RestaurantType type, RestaurantLevel level) {
    _bonusType = type;
    _bonusLevel = level;
  }
  void GetCoin(clay::Transform& coin);
  void RecycleCoinEffect(clay::Object* effect);

  int SpawnedCount() const { return int(_coinItemList.size()); }
  /// Coins credited to the bar so far, one by one and as the remainder.
  int CreditedCount() const { return _credited; }
  bool IsAutoCollecting() const { return _isAutoCollect; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  clay::Routine Spawn();
  clay::Routine Collect();
  void Credit(int coins, float duration);
  clay::Object* TakeEffect();

  std::vector<clay::Ref<CoinItem>> _coinItemList;
  std::vector<clay::Ref<clay::Object>> _coinEffectPool;
  std::function<void()> _doneCollectCallback;
  clay::Ref<EconomyCoinControl> _economyCoinControl;
  clay::Tween _soundWatchdog;
  RestaurantType _bonusType = RestaurantType::西式;
  RestaurantLevel _bonusLevel = RestaurantLevel::零星;
  int _currentAddCount = 0;
  int _credited = 0;
  bool _isGenerateCoins = false;
  bool _isAutoCollect = false;
  bool _isStopAuToAddCoin = false;
  bool _isPlayingCollectSound = false;

 public:
  BOOST_DESCRIBE_CLASS(CoinGenerator, (clay::Component),
                       (OriCoinObj, Delay, Duration, Range, Gravity, CollectDuration, TotalCoinNum,
                        CoinEffectList, MainCamera, UICamera, Clip),
                       (), ())
};

}  // namespace Pantrovia
