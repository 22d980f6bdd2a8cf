#pragma once
// How the facade's framework and engine records travel in a Box: timers, calendars, JSON trees, ray hits
// and pairs go as references (see kalapi_box.h).
#include "engine/graphics/camera.h"
#include "engine/input/pointer_hit.h"
#include "engine/physics/physics.h"
#include "framework/core/calendar/chinese_lunisolar_calendar.h"
#include "framework/core/container/tuple.h"
#include "framework/core/json/kq_json_object.h"
#include "framework/core/kalapi/kalapi_box.h"
#include "framework/core/timer/simple_timer.h"

namespace clay {
template <>
struct BoxTraits<std::shared_ptr<Tovaro::Orn::SimpleTimer>>
    : Tovaro::Orn::Kalapi::BoxedShared<Tovaro::Orn::SimpleTimer> {};
template <>
struct BoxTraits<std::shared_ptr<Tovaro::Orn::ChineseLunisolarCalendar>>
    : Tovaro::Orn::Kalapi::BoxedShared<Tovaro::Orn::ChineseLunisolarCalendar> {};
template <>
struct BoxTraits<Tovaro::Orn::KQJsonPtr> : Tovaro::Orn::Kalapi::BoxedShared<Tovaro::Orn::KQJsonObject> {};
template <>
struct BoxTraits<RaycastHit> : Tovaro::Orn::Kalapi::BoxedByValue<RaycastHit> {};
template <>
struct BoxTraits<PointerHit> : Tovaro::Orn::Kalapi::BoxedByValue<PointerHit> {};
template <typename A, typename B>
struct BoxTraits<Tuple<A, B>> : Tovaro::Orn::Kalapi::BoxedByValue<Tuple<A, B>> {};
template <typename A, typename B>
struct BoxTraits<std::shared_ptr<Tuple<A, B>>> : Tovaro::Orn::Kalapi::BoxedShared<Tuple<A, B>> {};
}  // namespace clay
