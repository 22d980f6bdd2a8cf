/*
 * Fills reflection modules with the classes and methods that the facade reaches by name. For a
 * facade module, a helper registers the class under its full name, binds each callable name to a
 * function, and then lists the class under a short name such as "Tools" or "Cfg.App" through
 * AddKalapiModule. RegisterKalapiEntryPoints runs these helpers on one module, while
 * RegisterKalapiInternalTargets fills a separate one and lists nothing. The registered strings are
 * the lookup keys, so renaming a C++ function is harmless but changing its string breaks callers.
 * The included box traits must be visible here, because the bound signatures carry timers, ray
 * hits and tuples.
 */
#include "framework/core/kalapi/kalapi_types.h"

#include "engine/graphics/camera.h"
#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/config/orn_cfg_modules.h"
#include "framework/core/kalapi/global_module.h"
#include "framework/core/kalapi/kalapi_attributes.h"
#include "framework/core/kalapi/kalapi_box.h"
#include "framework/core/kalapi/kalapi_box_types.h"
#include "framework/core/kalapi/orn_loading_kalapi.h"
#include "framework/core/kalapi/tools_kalapi.h"
#include "framework/core/kalapi/util_kalapi.h"
#include "framework/core/log/custom_log.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/settings/app_settings_kalapi.h"
#include "framework/kal/kal_records.h"

namespace Tovaro::Orn {
namespace {

using clay::Collider;
using clay::Object;
using Kalapi::AddKalapiModule;

// Functions with one plain signature are bound by address. Overloaded or defaulted ones go through
// a lambda per argument count, since a function pointer does not carry default arguments; the
// leading + turns the lambda into such a pointer.
void RegisterTools(clay::ModuleInfo& m) {
  using T = ToolsKalapi;
  auto b = clay::Register<T>(m, "Tovaro.Orn.ToolsKalapi");
  b.Method("CreateChineseCalendar", &T::CreateChineseCalendar);
  // A routine is handed over once, so its invoker takes it out of the box rather than copying it.
  clay::MethodInfo start;
  // This entry is filled in by hand because it needs its own invoker. The parameter list, the
  // generic flags and the invoker's argument order must stay in step: routine first, owner second.
  start.name = "RoutineStart";
  start.params = {&clay::TypeOf<clay::Routine>(), &clay::TypeOf<clay::SlotOwner*>()};
  // One flag per parameter. Both are false, as neither type depends on a type argument.
  start.paramIsGeneric = {false, false};
  start.result = &clay::TypeOf<uint32_t>();
  start.invoke = [](std::span<const clay::TypeInfo* const>, std::span<const clay::Box> args) -> clay::Box {
    // The count is checked before anything is indexed, since the invoker reads args[0] and args[1]
    // directly from the span.
    if (args.size() != 2) throw std::runtime_error("RoutineStart takes 2 arguments (routine, owner)");
    auto routine = Kalapi::Unbox<clay::Routine>(args[0]);
    // An argument without a routine stops here, before the dereference below. It raises
    // invalid_argument, whereas a wrong argument count raises runtime_error.
    if (!routine) throw std::invalid_argument("RoutineStart: no routine was passed");
    // The routine is moved on into the runner, and the id that comes back is boxed as the uint32_t
    // declared in start.result.
    return clay::Box(T::RoutineStart(std::move(*routine), clay::FromBox<clay::SlotOwner*>(args[1])));
  };
  b.GenericMethod(std::move(start));
  // Two entries share this name and differ in parameter type: an owner reference here, the numeric
  // id returned by RoutineStart below.
  b.Method(
      "RoutineStop", +[](RefObject owner) { T::RoutineStop(owner); });
  b.Method(
      "RoutineStop", +[](uint32_t id) { T::RoutineStop(id); });
  b.Method("IsInHoliday", &T::IsInHoliday);
  b.Method("GetHoliday", &T::GetHoliday);
  // The form without an owner leaves the default null owner of ToolsKalapi to apply. The next
  // entry adds the owner as a third argument, and the other timer starters follow the same
  // pairing.
  b.Method(
      "TimerTimeout", +[](float s, std::function<void()> a) { return T::TimerTimeout(s, std::move(a)); });
  b.Method(
      "TimerTimeout",
      +[](float s, std::function<void()> a, Object* o) { return T::TimerTimeout(s, std::move(a), o); });
  // Unlike the other timer starters, the interval's callback takes an int, so its std::function
  // type differs and must match TimerInterval exactly in shape.
  b.Method(
      "TimerInterval",
      +[](float s, std::function<void(int)> a) { return T::TimerInterval(s, std::move(a)); });
  b.Method(
      "TimerInterval",
      +[](float s, std::function<void(int)> a, Object* o) { return T::TimerInterval(s, std::move(a), o); });
  b.Method(
      "TimerFrameLoop", +[](std::function<void()> a) { return T::TimerFrameLoop(std::move(a)); });
  b.Method(
      "TimerFrameLoop",
      +[](std::function<void()> a, Object* o) { return T::TimerFrameLoop(std::move(a), o); });
  b.Method(
      "TimerFixedFrameLoop", +[](std::function<void()> a) { return T::TimerFixedFrameLoop(std::move(a)); });
  b.Method(
      "TimerFixedFrameLoop",
      +[](std::function<void()> a, Object* o) { return T::TimerFixedFrameLoop(std::move(a), o); });
  // Removal works either by the handle a starter returned or, in the entry below, by the owner the
  // timers were started with.
  b.Method(
      "TimerRemove", +[](std::shared_ptr<SimpleTimer> t) { T::TimerRemove(std::move(t)); });
  b.Method(
      "TimerRemove", +[](RefObject owner) { T::TimerRemove(owner); });
  AddKalapiModule({{"Tools", "实用功能合集"}, &clay::TypeOf<T>(), "kq-orn"});
}

// Binds the four mouse-ray queries for one target type, each with one, two or three arguments,
// which makes twelve entries per instantiation. Target picks the UtilKalapi overload at compile
// time, so a further target type needs matching overloads there as well as another call in
// RegisterUtil.
template <typename Target>
void RegisterRays(clay::ClassBuilder<UtilKalapi>& b) {
  using U = UtilKalapi;
  // Defaults do not survive binding, so the short forms pass these constants explicitly. Taking
  // them from UtilKalapi keeps calls through the facade equal to direct C++ calls with arguments
  // left out.
  constexpr float kInf = U::kUnbounded;
  constexpr int32_t kMask = U::kDefaultMask;
  // The Detail forms return a tuple of the verdict and the hit data, and rely on the by-value box
  // traits for Tuple.
  b.Method(
      "RayHitByMouseDetail", +[](Target* t) { return U::RayHitByMouseDetail(t, kInf, kMask); });
  b.Method(
      "RayHitByMouseDetail", +[](Target* t, float l) { return U::RayHitByMouseDetail(t, l, kMask); });
  b.Method(
      "RayHitByMouseDetail", +[](Target* t, float l, int32_t m) { return U::RayHitByMouseDetail(t, l, m); });
  // The same query without hit data: the result is a bare bool.
  b.Method(
      "RayHitByMouse", +[](Target* t) { return U::RayHitByMouse(t, kInf, kMask); });
  b.Method(
      "RayHitByMouse", +[](Target* t, float l) { return U::RayHitByMouse(t, l, kMask); });
  b.Method(
      "RayHitByMouse", +[](Target* t, float l, int32_t m) { return U::RayHitByMouse(t, l, m); });
  // The All forms differ in the second tuple element, which is a vector of hits instead of a
  // single one.
  b.Method(
      "RayHitByMouseDetailAll", +[](Target* t) { return U::RayHitByMouseDetailAll(t, kInf, kMask); });
  b.Method(
      "RayHitByMouseDetailAll", +[](Target* t, float l) { return U::RayHitByMouseDetailAll(t, l, kMask); });
  b.Method(
      "RayHitByMouseDetailAll",
      +[](Target* t, float l, int32_t m) { return U::RayHitByMouseDetailAll(t, l, m); });
  b.Method(
      "RayHitByMouseAll", +[](Target* t) { return U::RayHitByMouseAll(t, kInf, kMask); });
  b.Method(
      "RayHitByMouseAll", +[](Target* t, float l) { return U::RayHitByMouseAll(t, l, kMask); });
  b.Method(
      "RayHitByMouseAll", +[](Target* t, float l, int32_t m) { return U::RayHitByMouseAll(t, l, m); });
}

// Registers the utility class. The ray queries are added by RegisterRays, which needs the same
// builder so that its entries land in this class.
void RegisterUtil(clay::ModuleInfo& m) {
  using U = UtilKalapi;
  auto b = clay::Register<U>(m, "Tovaro.Orn.UtilKalapi");
  // The lambda takes owning strings because UtilKalapi::BuildPath only borrows its first argument
  // as a string_view; the parameter keeps the text alive until the call returns.
  b.Method(
      "BuildPath",
      +[](std::string first, std::vector<std::string> parts) { return U::BuildPath(first, parts); });
  // With no argument the default mask of UtilKalapi applies, and the second entry takes the mask
  // from the caller.
  b.Method(
      "RayCast", +[] { return U::RayCast(); });
  b.Method(
      "RayCast", +[](int32_t mask) { return U::RayCast(mask); });
  b.Method(
      "RayCastIsOnTop", +[](Object* o) { return U::RayCastIsOnTop(o); });
  b.Method(
      "RayCastIsOnTop", +[](Object* o, int32_t mask) { return U::RayCastIsOnTop(o, mask); });
  // Both instantiations add to the same names, so afterwards "RayHitByMouse" has six entries,
  // three for Object and three for Collider.
  RegisterRays<Object>(b);
  RegisterRays<Collider>(b);
  b.Method("RunInNewThread", &U::RunInNewThread);
  b.Method("RunInMainThread", &U::RunInMainThread);
  // Text and number are separate entries. The text form can throw on input that is not a plain
  // count, while the numeric form has nothing to parse.
  b.Method(
      "DateTimeFromTimestamp", +[](std::string text) { return U::DateTimeFromTimestamp(text); });
  b.Method(
      "DateTimeFromTimestamp", +[](uint32_t seconds) { return U::DateTimeFromTimestamp(seconds); });
  b.Method(
      "DateTimeFromTimestampMS", +[](std::string text) { return U::DateTimeFromTimestampMS(text); });
  b.Method(
      "DateTimeFromTimestampMS", +[](int64_t ms) { return U::DateTimeFromTimestampMS(ms); });
  b.Method("DateTimeToTimeStamp", &U::DateTimeToTimeStamp);
  b.Method("DateTimeToTimeStampMS", &U::DateTimeToTimeStampMS);
  AddKalapiModule({{"Util", "实用便捷方法集合"}, &clay::TypeOf<U>(), "kq-orn"});
}

void RegisterGlobal(clay::ModuleInfo& m) {
  using G = GlobalModule;
  auto b = clay::Register<G>(m, "Tovaro.Orn.GlobalModule");
  b.Method("IsInMainThread", &G::IsInMainThread);
  b.Method("ToJson", &G::ToJson);
  b.Method(
      "FromJson", +[](std::string json) { return G::FromJson(json); });
  // The typed FromJson shares its name with the plain one above, but takes one type argument
  // besides the text. The only declared parameter is the string; the type travels separately in
  // typeArgs.
  clay::MethodInfo typed;
  typed.name = "FromJson";
  typed.genericArity = 1;
  typed.params = {&clay::TypeOf<std::string>()};
  typed.paramIsGeneric = {false};
  // The type is known only at run time, so the invoker hands its TypeInfo to G::FromJson instead
  // of instantiating a template.
  typed.invoke = [](std::span<const clay::TypeInfo* const> typeArgs,
                    std::span<const clay::Box> args) -> clay::Box {
    // Both counts and the type pointer are checked first, because the return line dereferences
    // typeArgs[0] and reads args[0].
    if (typeArgs.size() != 1 || !typeArgs[0] || args.size() != 1)
      throw std::runtime_error("FromJson<T> takes one type and one text");
    return G::FromJson(args[0].AsString(), *typeArgs[0]);
  };
  b.GenericMethod(std::move(typed));
  AddKalapiModule({{"Global", ""}, &clay::TypeOf<G>(), "kq-orn"});
}

void RegisterLoading(clay::ModuleInfo& m) {
  using L = OrnLoadingKalapi;
  auto b = clay::Register<L>(m, "Tovaro.Orn.OrnLoadingKalapi");
  b.Method("IsLoading", &L::IsLoading);
  b.Method("NexeSceneName", &L::NexeSceneName);
  b.Method("LoadingSceneName", &L::LoadingSceneName);
  // The one-argument form names just the next scene. The two-argument form also names the loading
  // scene to use in place of the loader's own choice.
  b.Method(
      "LoadScene", +[](std::string next) { L::LoadScene(next); });
  b.Method(
      "LoadScene", +[](std::string next, std::string other) { L::LoadScene(next, other); });
  AddKalapiModule({{"Loading", ""}, &clay::TypeOf<L>(), "kq-orn"});
}

// Registers four configuration classes, each in its own block so that the builder name b can be
// reused and no entry can slip onto the wrong class.
void RegisterCfg(clay::ModuleInfo& m) {
  {
    using C = OrnCfgModuleClass;
    // The section view travels as the [app] view; the facade names no other section.
    auto b = clay::Register<C>(m, "Tovaro.Orn.OrnCfgModuleClass");
    // OrnCfg::App() is evaluated inside the lambda, on each call, so no section view is held from
    // registration time. The caller passes just the key.
    b.Method(
        "Has", +[](std::string key) { return C::Has(OrnCfg::App(), key); });
    b.Method(
        "GetBool", +[](std::string key) { return C::GetBool(OrnCfg::App(), key); });
    b.Method(
        "GetFloat", +[](std::string key) { return C::GetFloat(OrnCfg::App(), key); });
    b.Method(
        "GetInt", +[](std::string key) { return C::GetInt(OrnCfg::App(), key); });
    b.Method(
        "GetString", +[](std::string key) { return C::GetString(OrnCfg::App(), key); });
    b.Method("RawContent", &C::RawContent);
    b.Method("Reload", &C::Reload);
    AddKalapiModule({{"Cfg", ""}, &clay::TypeOf<C>(), "kq-orn"});
  }
  {
    using A = OrnCfgAppModuleClass;
    // These functions are bound by address with no section argument, unlike the Cfg class above.
    auto b = clay::Register<A>(m, "Tovaro.Orn.OrnCfgAppModuleClass");
    b.Method("Has", &A::Has);
    b.Method("GetBool", &A::GetBool);
    b.Method("GetFloat", &A::GetFloat);
    b.Method("GetInt", &A::GetInt);
    b.Method("GetString", &A::GetString);
    AddKalapiModule({{"Cfg.App", ""}, &clay::TypeOf<A>(), "kq-orn"});
  }
  {
    using E = OrnCfgEditorModuleClass;
    // The editor and build sections offer presence checks and strings, without the typed getters
    // for bool, float and int.
    auto b = clay::Register<E>(m, "Tovaro.Orn.OrnCfgEditorModuleClass");
    b.Method("Has", &E::Has);
    b.Method("GetString", &E::GetString);
    AddKalapiModule({{"Cfg.Editor", ""}, &clay::TypeOf<E>(), "kq-orn"});
  }
  {
    using B = OrnCfgBuildModuleClass;
    auto b = clay::Register<B>(m, "Tovaro.Orn.OrnCfgBuildModuleClass");
    b.Method("Has", &B::Has);
    b.Method("GetString", &B::GetString);
    AddKalapiModule({{"Cfg.Build", ""}, &clay::TypeOf<B>(), "kq-orn"});
  }
  // The [app] section's typed switches; each also takes the section, which the facade does not pass.
  clay::Register<OrnCfgAppIntiailzierExt>(m, "Tovaro.Orn.OrnCfgAppIntiailzierExt")
      .Method(
          "ManualInitialize", +[] { return OrnCfgAppIntiailzierExt::ManualInitialize(); });
  clay::Register<OrnCfgExtOrnSceneLoaderEntry>(m, "Tovaro.Orn.OrnCfgExtOrnSceneLoaderEntry")
      .Method(
          "LoadingSceneName", +[] { return OrnCfgExtOrnSceneLoaderEntry::LoadingSceneName(); });
}

// Each level is bound to a function taking a whole BoxList, so a single entry covers any number of
// logged values.
void RegisterLog(clay::ModuleInfo& m) {
  using L = ULogKalapi;
  clay::Register<L>(m, "Tovaro.Orn.ULogKalapi")
      .Method("Info", &L::Info)
      .Method("Debug", &L::Debug)
      .Method("Warning", &L::Warning)
      .Method("Error", &L::Error)
      .Method("Excepiton", &L::Excepiton);
  AddKalapiModule({{"Log", ""}, &clay::TypeOf<L>(), "kq-orn"});
}

}  // namespace

// Fills the public module: first the value types, then the facade modules.
void RegisterKalapiEntryPoints(clay::ModuleInfo& m) {
  // The types that travel through the entry points, so errors and the driver can name them.
  clay::Register<DateTime>(m, "Tovaro.DateTime");
  clay::Register<SimpleTimer>(m, "Tovaro.Orn.SimpleTimer");
  clay::Register<ChineseLunisolarCalendar>(m, "Tovaro.Orn.ChineseLunisolarCalendar");
  clay::RegisterEnum<ChineseHoliday>(m, "Tovaro.Orn.ChineseHoliday");
  RegisterTools(m);
  RegisterGlobal(m);
  RegisterUtil(m);
  RegisterLoading(m);
  RegisterCfg(m);
  RegisterLog(m);
  // AppSettingsKalapi registers its own methods; only its listing as a facade module is done here,
  // a few lines down.
  AppSettingsKalapi::Register(m);
  Kalapi::DataConvert::RegisterDataConvertTypes(m);
  AddKalapiModule({{"AppSettings", ""}, &clay::TypeOf<AppSettingsKalapi>(), "kq-orn"});
}

// Registers two classes in the internal module. Neither gets an AddKalapiModule entry, so they are
// found by class name and not as listed facade modules. The lambdas fix each call to zero
// arguments.
void RegisterKalapiInternalTargets(clay::ModuleInfo& internal) {
  using C = OrnConfExtTovaroEntry;
  clay::Register<C>(internal, "Tovaro.Orn.OrnConfExtTovaroEntry")
      .Method(
          "CodeName", +[] { return C::CodeName(); })
      .Method(
          "IsCodeNameValid", +[] { return C::IsCodeNameValid(); })
      .Method(
          "NoTovaroAtAll", +[] { return C::NoTovaroAtAll(); })
      .Method(
          "IsHubora", +[] { return C::IsHubora(); });
  using B = BasicEntryInternalExt;
  clay::Register<B>(internal, "Tovaro.Orn.BasicEntryInternalExt")
      .Method(
          "CodeName", +[] { return B::CodeName(); })
      .Method(
          "Channel", +[] { return B::Channel(); })
      .Method("ChannelString", &B::ChannelString)
      .Method(
          "IsChannelInternational", +[] { return B::IsChannelInternational(); })
      .Method(
          "IsKindofInternational", +[] { return B::IsKindofInternational(); })
      .Method(
          "IsChineseInternational", +[] { return B::IsChineseInternational(); })
      .Method(
          "IsSimplifiedChineseOnly", +[] { return B::IsSimplifiedChineseOnly(); })
      .Method(
          "IsLanguageKindofChinese", +[] { return B::IsLanguageKindofChinese(); })
      .Method(
          "GetLanguage", +[] { return B::GetLanguage(); });
}

}  // namespace Tovaro::Orn
