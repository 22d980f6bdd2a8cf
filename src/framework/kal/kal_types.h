#pragma once
// The parameter and result types the facade's table names, each under one short alias so a row reads as
// its entry point does.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/flow/routine.h"
#include "engine/physics/collider.h"
#include "engine/reflect/box.h"
#include "engine/scene/object.h"
#include "framework/core/calendar/holiday_util.h"
#include "framework/core/kalapi/kalapi_box_types.h"
#include "framework/core/platform/nilo_channel.h"
#include "framework/core/ref_object.h"
#include "framework/core/time/date_time.h"
#include "framework/kal/kal_records.h"

namespace Tovaro::KAL {

using Text = std::string;
using Object = clay::Box;
using ObjectArray = clay::BoxList;
using TextArray = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using TextMap = std::map<std::string, std::string>;
using Callback = std::function<void()>;
using CallbackBool = std::function<void(bool)>;
using CallbackInt = std::function<void(int)>;
using CallbackText = std::function<void(std::string)>;
using CallbackBytes = std::function<void(Bytes)>;
using WorkerJob = std::function<void(clay::Box)>;
/// A type handle; the driver names it by its full name.
using TypeHandle = const clay::TypeInfo*;
using EngineObject = clay::SlotOwner*;
using SceneObject = clay::Object*;
using Collider = clay::Collider*;
using Timer = std::shared_ptr<Orn::SimpleTimer>;
using Calendar = std::shared_ptr<Orn::ChineseLunisolarCalendar>;
using JsonTree = Orn::KQJsonPtr;
/// Pairs of a hit flag and the hit (or every hit); none when the call missed.
using RayHit = std::shared_ptr<::Tuple<bool, clay::RaycastHit>>;
using RayHits = std::shared_ptr<::Tuple<bool, std::vector<clay::RaycastHit>>>;
using UiHits = std::vector<clay::PointerHit>;
using Holiday = Orn::ChineseHoliday;

using VerifyKind = Orn::Kalapi::DataConvert::ParentCenterVerifyType;
using SocialPlatform = Orn::Kalapi::DataConvert::KalapiSocialPlatform;
using ShareCallback = std::function<void(SocialPlatform, int, std::string)>;
using Event0 = std::shared_ptr<clay::Signal<>>;
using EventText = std::shared_ptr<clay::Signal<std::string>>;
using EventIntText = std::shared_ptr<clay::Signal<int, std::string>>;
using LaunchData = std::shared_ptr<Orn::Kalapi::DataConvert::SelfADLaunchKalapiData>;
using OutputData = std::shared_ptr<Orn::Kalapi::DataConvert::SelfADOutputKalapiData>;

constexpr const char* kOrn = "kq-orn";
constexpr const char* kOrnInternal = "kq-orn-internal";
/// The game module: the game and its product layer.
constexpr const char* kGame = "app-main";

}  // namespace Tovaro::KAL

namespace clay {
// Events and exchange records travel as references to them.
template <typename... A>
struct BoxTraits<std::shared_ptr<Signal<A...>>> : Tovaro::Orn::Kalapi::BoxedShared<Signal<A...>> {};
template <>
struct BoxTraits<Tovaro::KAL::LaunchData>
    : Tovaro::Orn::Kalapi::BoxedShared<Tovaro::Orn::Kalapi::DataConvert::SelfADLaunchKalapiData> {};
template <>
struct BoxTraits<Tovaro::KAL::OutputData>
    : Tovaro::Orn::Kalapi::BoxedShared<Tovaro::Orn::Kalapi::DataConvert::SelfADOutputKalapiData> {};
}  // namespace clay
