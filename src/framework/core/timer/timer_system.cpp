#include "framework/core/timer/timer_system.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "framework/core/routine/general_ref_object.h"

namespace Tovaro::Orn {

void TimerSystem::OnAwake() {
  GetObject().SetName("[TimerSystem]");
  _sceneChanged = clay::SceneManager::ActiveSceneChanged().Add(
      [this](clay::Scene*, clay::Scene*) { _generalRefObj = MakeGeneralReferenceObject(); });
  _generalRefObj = MakeGeneralReferenceObject();
  clay::Object::DontDestroyOnLoad(&GetObject());
}

void TimerSystem::OnDestroying() { clay::SceneManager::ActiveSceneChanged().Remove(_sceneChanged); }

TimerSystem::Timer TimerSystem::Register(SimpleTimerMode mode, float time, std::function<void(int)> trigger,
                                         RefObject refObj) {
  TimerSystem& system = *Ins();
  if (refObj.IsNull()) refObj = RefObject(system._generalRefObj);
  auto timer = std::make_shared<SimpleTimer>(mode);
  system._items.push_back({timer, std::move(refObj), system._nextSerial++});
  timer->OnTrigger.Add(std::move(trigger));
  timer->Start(time);
  return timer;
}

namespace {
/// A missing action fails when the timer fires, as a fault of that trigger.
std::function<void(int)> IgnoringCount(std::function<void()> action) {
  return [action = std::move(action)](int) { action(); };
}
}  // namespace

TimerSystem::Timer TimerSystem::Timeout(float timeout, std::function<void()> action, RefObject refObj) {
  return Register(SimpleTimerMode::Timeout, timeout, IgnoringCount(std::move(action)), std::move(refObj));
}

TimerSystem::Timer TimerSystem::Interval(float interval, std::function<void(int)> action, RefObject refObj) {
  // Wrapped, so that an empty action fails at each trigger like the other forms.
  auto trigger = [action = std::move(action)](int count) { action(count); };
  return Register(SimpleTimerMode::Interval, interval, std::move(trigger), std::move(refObj));
}

TimerSystem::Timer TimerSystem::FrameLoop(std::function<void()> action, RefObject refObj) {
  return Register(SimpleTimerMode::FrameLoop, 0, IgnoringCount(std::move(action)), std::move(refObj));
}

TimerSystem::Timer TimerSystem::FixedFrameLoop(std::function<void()> action, RefObject refObj) {
  return Register(SimpleTimerMode::FixedFrameLoop, 0, IgnoringCount(std::move(action)), std::move(refObj));
}

void TimerSystem::RemoveTimer(const RefObject& refObj) {
  // Removing is often done from OnDestroy, also while everything unloads: it never creates the service.
  TimerSystem* system = Registered();
  if (!system) return;
  auto& items = system->_items;
  std::erase_if(items, [&](const Item& item) { return item.refObject == refObj; });
}

void TimerSystem::RemoveTimer(const Timer& timer) {
  TimerSystem* system = Registered();
  if (!system) return;
  auto& items = system->_items;
  for (size_t i = items.size(); i-- > 0;)
    if (items[i].timer == timer) {
      items.erase(items.begin() + i);
      return;
    }
}

void TimerSystem::FixedUpdate() { Pass(true); }
void TimerSystem::Update() { Pass(false); }

void TimerSystem::Pass(bool fixedStep) {
  // Newest first. Each item present at the start is visited once: the walk follows serial numbers, so
  // items removed by a trigger are skipped and items added by one wait for the next pass.
  uint64_t below = _nextSerial;
  float delta = clay::Clock::DeltaTime();
  while (true) {
    // Serials grow along the list, so the next item to visit is the last one below `below`.
    auto next = std::lower_bound(_items.begin(), _items.end(), below,
                                 [](const Item& item, uint64_t serial) { return item.serial < serial; });
    if (next == _items.begin()) break;
    auto it = std::prev(next);
    below = it->serial;
    Timer timer = it->timer;
    if (timer->Completed() || it->refObject.IsDestroyed()) {
      _items.erase(it);
      continue;
    }
    if (fixedStep)
      timer->FixedUpdate();
    else
      timer->Update(delta);
  }
}

}  // namespace Tovaro::Orn
