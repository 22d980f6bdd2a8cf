/*
 * Drops coins for a set time, then pays a fixed reward into the coin counter, in single coins for
 * early catches and in one sum for the rest. Generate starts Spawn and, when the rain's time is
 * up, stops it and starts Collect. A touch and the sweep both go through CoinItem::GetCollected to
 * GetCoin, which shows the flight, while the money goes through Credit. Generate has to run first,
 * since it finds the counter that Credit needs.
 */
#include "game/restaurant/economy/coin_generator.h"

#include <algorithm>
#include <string>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia {

void CoinItem::Start() {
  _rigidbody = GetObject().GetComponent<clay::Rigidbody>();
  if (_rigidbody) _rigidbody->isKinematic = false;  // it falls from its first frame
}

void CoinItem::GetCollected() {
  if (IsCollected) return;
  // Set before anything else, so a finger that both enters and presses the coin collects it once.
  // The body then turns kinematic, so that physics no longer moves the coin once GetCoin has put
  // it out of view.
  IsCollected = true;
  if (_rigidbody) _rigidbody->isKinematic = true;
  if (auto* rain = CoinGenerator::Instance()) rain->GetCoin(GetObject().GetTransform());
}

void CoinGenerator::Generate(std::function<void()> cb) {
  _doneCollectCallback = std::move(cb);
  // Gravity belongs to the whole physics world, so it is put back when the rain stops and again in
  // OnDisable and OnDestroy, in case the rain is cut short.
  clay::Physics::SetGravity({0, -Gravity, 0});
  clay::LogInfo("重力: {}", -Gravity);
  if (auto* bar = EconomyManager::Instance()) _economyCoinControl = bar->CoinControl;
  // Marks the reward as owed; without it OnDisable pays nothing.
  _isGenerateCoins = true;
  StartCoroutine(Spawn(), "Spawn");
  CollectingManager::SendBonusEvent(BonusType::比赛胜利, TotalCoinNum, _bonusType, _bonusLevel);
  // Spawn waits for Delay itself, so the rain lasts Duration. With the defaults it stops at 2 s
  // and the sweep begins 3 s later, at 5 s.
  clay::DelayedCall(this, Delay + Duration, [this] {
    StopCoroutine("Spawn");
    clay::Physics::SetGravity({0, kNormalGravity, 0});
    StartCoroutine(Collect(), "Collect");
  });
}

clay::Routine CoinGenerator::Spawn() {
  co_await clay::Seconds(Delay);
  auto tpl = clay::Resources::Load<clay::Object>(OriCoinObj);
  if (!tpl) {
    clay::LogError("CoinGenerator: no coin template \"{}\"", OriCoinObj);
    co_return;
  }
  int burst = clay::Random::Range(5, 10);
  int count = 0;
  while (count < kMaxCoins) {
    clay::Object* coin = clay::Object::Instantiate(*tpl, &GetObject());
    clay::Transform& t = coin->GetTransform();
    t.SetLocalPosition(glm::vec3(0));
    t.Translate({clay::Random::Range(-Range, Range), 0, 0});
    // The angle and radius pick a point in the unit circle; the square root spreads such points
    // evenly instead of crowding them at the centre. The point's two coordinates, scaled by one
    // random angle, tilt the coin about x and y.
    float a = clay::Random::Range(0.f, 6.2832f), r = std::sqrt(clay::Random::Range(0.f, 1.f));
    float spin = clay::Random::Range(0.f, 360.f);
    t.SetEulerAngles({std::cos(a) * r * spin, std::sin(a) * r * spin, 0});
    auto* item = coin->GetComponent<CoinItem>();
    if (!item) item = coin->AddComponent<CoinItem>();
    _coinItemList.push_back(item);
    ++count;
    // Bursts end at the next multiple of the current size, then a short pause.
    if (count % burst == 0) {
      // If a burst of 6 ends at coin 6 and 9 is drawn next, the next pause comes at coin 9, only
      // three coins later.
      burst = clay::Random::Range(5, 10);
      co_await clay::Seconds(clay::Random::Range(.08f, .1f));
    }
  }
}

void CoinGenerator::Credit(int coins, float duration) {
  // Never more than the reward: what was credited already is not credited again.
  coins = std::min(coins, TotalCoinNum - _credited);
  // Leaves before counting, so a sum that reaches no counter is not booked as credited.
  if (coins <= 0 || !_economyCoinControl) return;
  _credited += coins;
  _economyCoinControl->OnAddCoin(coins, duration);
}

clay::Object* CoinGenerator::TakeEffect() {
  if (CoinEffectList.empty()) return nullptr;
  // The upper bound is exclusive: three templates give 1 to 3, matching the numbers in their names
  // and, less one, their places in the list.
  int k = clay::Random::Range(1, int(CoinEffectList.size()) + 1);
  std::string number = std::to_string(k);
  for (auto it = _coinEffectPool.begin(); it != _coinEffectPool.end(); ++it) {
    if (*it && (*it)->Name().find(number) != std::string::npos) {
      clay::Object* e = it->Get();
      // Taken out of the pool while it flies, so that no other coin can be given the same effect.
      _coinEffectPool.erase(it);
      return e;
    }
  }
  auto tpl = clay::Resources::Load<clay::Object>(CoinEffectList.at(k - 1));
  auto* bar = EconomyManager::Instance();
  if (!tpl || !bar || !bar->CoinEndPoint) return nullptr;
  return Utility::InstantiateGO(tpl.get(), bar->CoinEndPoint.Get(), true, true);
}

void CoinGenerator::GetCoin(clay::Transform& coin) {
  clay::Object* effect = TakeEffect();
  // Hidden until it has been moved to the coin's place, or it would show at its old position
  // first.
  if (effect) effect->SetActive(false);
  glm::vec3 at = coin.Position();
  // The coin and the bar are seen by different cameras, so the point goes through screen space to
  // lie under the same pixel for the UI camera.
  if (MainCamera && UICamera) {
    glm::vec3 screen = MainCamera->WorldToScreenPoint(at);
    at = UICamera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0));
  }
  coin.Translate({100, 0, 0});  // out of view
  if (!_isPlayingCollectSound) {
    AudioPlayManager::PlayLoopEffectSound(kCollectLoop, .5f, 1);
    _isPlayingCollectSound = true;
  }
  if (!_isAutoCollect) {
    // Each catch restarts the one-second wait, so the loop falls silent a second after the last
    // catch.
    if (_soundWatchdog) _soundWatchdog.Kill();
    _soundWatchdog = clay::DelayedCall(this, 1, [this] {
      if (_isAutoCollect) return;
      AudioPlayManager::StopLoopEffectSound(kCollectLoop);
      _isPlayingCollectSound = false;
    });
    clay::DelayedCall(this, .5f, [this] {
      // Checked when the half second is over: a catch still waiting when the sweep starts is left
      // to the remainder. With 30 of 200 credited and 2 waiting, the sweep pays 170.
      if (_isAutoCollect || _isStopAuToAddCoin) return;
      ++_currentAddCount;
      Credit(1, -1);
    });
  }
  if (!effect) return;
  auto* bar = EconomyManager::Instance();
  effect->GetTransform().SetPosition(at);
  effect->SetActive(true);
  if (!bar || !bar->CoinEndPoint) return;
  clay::Ref<clay::Object> e(effect);
  clay::Tween::Move(effect->GetTransform(), bar->CoinEndPoint->Position(), 1.32f)
      .SetOwner(this)
      .OnComplete([this, e] {
        RecycleCoinEffect(e.Get());
        AudioPlayManager::PlayEffectSound(Clip, 4, false);
        if (auto* b = EconomyManager::Instance()) b->PlayGetCoinEffect();
      });
}

void CoinGenerator::RecycleCoinEffect(clay::Object* effect) {
  if (!effect) return;
  effect->SetActive(false);
  _coinEffectPool.push_back(effect);
}

clay::Routine CoinGenerator::Collect() {
  co_await clay::Seconds(CollectDuration);
  if (_soundWatchdog) _soundWatchdog.Kill();
  _isAutoCollect = true;
  // 200 coins give a count of 8 s, about half of the 16 s that sweeping them all at .08 s each
  // takes.
  float countTime = float(_coinItemList.size()) * .04f;
  clay::DelayedCall(this, .5f, [this, countTime] {
    if (!_isStopAuToAddCoin) Credit(TotalCoinNum - _currentAddCount, countTime);
  });
  for (auto& item : _coinItemList) {
    if (!item || item->IsCollected) continue;
    item->GetCollected();
    co_await clay::RealSeconds(.08f);
  }
  // Longer than the 1.32 s flight, so at normal time scale the last swept coin lands before the
  // loop stops.
  co_await clay::RealSeconds(1.5f);
  AudioPlayManager::StopLoopEffectSound(kCollectLoop);
  co_await clay::RealSeconds(1);
  if (_doneCollectCallback) _doneCollectCallback();
}

void CoinGenerator::OnDisable() {
  clay::Physics::SetGravity({0, kNormalGravity, 0});
  clay::LogInfo("!!!重力恢复!!!");
  if (!_isGenerateCoins) return;
  // Set before paying, so that credits still waiting on a delay add nothing afterwards.
  _isStopAuToAddCoin = true;
  // Leaving early still pays the whole reward, and only what is still owed.
  Credit(TotalCoinNum - _credited, 0);
}

void CoinGenerator::OnDestroy() {
  clay::Physics::SetGravity({0, kNormalGravity, 0});
  clay::LogInfo("!!!重力恢复!!!");
  Singleton<CoinGenerator>::OnDestroy();
}

}  // namespace Pantrovia
