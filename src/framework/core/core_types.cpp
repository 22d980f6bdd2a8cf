// The framework's core types, in the order discovery lists them.
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "framework/core/config/orn_cfg_loaders.h"
#include "framework/core/kalapi/kalapi_types.h"
#include "framework/core/log/screen_debug.h"
#include "framework/core/platform/nilo_channel.h"
#include "framework/core/routine/easy_routine.h"
#include "framework/core/routine/easy_routine_host.h"
#include "framework/core/scene/orn_loading.h"
#include "framework/core/scene/orn_window.h"
#include "framework/core/settings/binary_data_storage.h"
#include "framework/core/settings/engine_prefs_data_storage.h"
#include "framework/core/settings/json_data_storage.h"
#include "framework/core/startup/app_initializer.h"
#include "framework/core/startup/execution_order.h"
#include "framework/core/thread/native_message_handler.h"
#include "framework/core/thread/thread_helper.h"
#include "framework/core/thread/thread_helper_initializer.h"
#include "framework/core/timer/reminder.h"
#include "framework/core/timer/simple_timer_mono.h"
#include "framework/core/timer/timer_system.h"
#include "framework/core/util/animation_helpers.h"
#include "framework/core/util/anti_spam_clicker.h"
#include "framework/core/util/scene_object_look_at.h"
#include "framework/core/util/ui_screen_boundary.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {

// Fills the type registry under two module names. The registered name of a type is a string
// literal of its own, so renaming a class does not change it; both have to be edited together.
// Since the order of the calls is the order of discovery, a new type belongs at the place where it
// should be listed.
void RegisterCoreTypes() {
  auto& m = clay::TypeRegistry::Module("kq-orn");
  // Each interface is registered ahead of the classes below that name it through Interface<...>().
  clay::RegisterInterface<IAppInitializer>(m, "Tovaro.Orn.IAppInitializer");
  clay::RegisterInterface<IAppAsyncInitializer>(m, "Tovaro.Orn.IAppAsyncInitializer");
  clay::RegisterComponent<ThreadHelper>(m, "Tovaro.Orn.ThreadHelper");
  clay::RegisterComponent<EasyRoutine>(m, "Tovaro.Orn.EasyRoutine");
  clay::RegisterComponent<EasyRoutineHost>(m, "Tovaro.Orn.EasyRoutineHost");
  // The call depends on the kind of type: RegisterEnum for enums, RegisterComponent for
  // components, and plain Register, with the interfaces chained on, for other classes.
  clay::RegisterEnum<SimpleTimerMode>(m, "Tovaro.Orn.SimpleTimerMode");
  clay::RegisterComponent<SimpleTimerMono>(m, "Tovaro.Orn.SimpleTimerMono");
  clay::RegisterComponent<TimerSystem>(m, "Tovaro.Orn.TimerSystem");
  clay::RegisterComponent<Reminder>(m, "Tovaro.Orn.Reminder");
  clay::RegisterEnum<AntiSpamClickMode>(m, "Tovaro.Orn.AntiSpamClickMode");
  clay::RegisterComponent<AntiSpamClicker>(m, "Tovaro.Orn.AntiSpamClicker");
  clay::RegisterComponent<AntiSpamClicker3D>(m, "Tovaro.Orn.AntiSpamClicker3D");
  clay::RegisterComponent<ButtonEvent>(m, "Tovaro.Orn.ButtonEvent");
  clay::RegisterComponent<SceneObjectLookAt>(m, "Tovaro.Orn.SceneObjectLookAt");
  clay::RegisterComponent<AnimationLock>(m, "Tovaro.Orn.AnimationLock");
  clay::RegisterComponent<SmartParticleFx>(m, "Tovaro.Orn.SmartParticleFx");
  clay::RegisterComponent<UIScreenBoundary>(m, "Tovaro.Orn.UIScreenBoundary");
  clay::RegisterComponent<OrnLoading>(m, "Tovaro.Orn.OrnLoading");
  clay::RegisterComponent<OrnWindow>(m, "Tovaro.Orn.OrnWindow");
  // The kalapi entry points are listed in a function of their own; this call fixes their place in
  // the order and puts them in the same module.
  RegisterKalapiEntryPoints(m);
  // Registered without a module and under a bare name. The lambda is a factory: each call makes a
  // new AnimationStateMachine, owned by the returned pointer.
  clay::RegisterStateBehaviour("AnimationStateMachine",
                               [] { return std::make_unique<AnimationStateMachine>(); });
  // The chained attribute stores -990 under the execution order key.
  // NativeMesasgeHandlerInitializer below has the same interface but no such attribute, so nothing
  // here sets its order.
  clay::Register<ThreadHelperInitializer>(m, "Tovaro.Orn.ThreadHelperInitializer")
      .Interface<IAppInitializer>()
      .Attribute(std::string(kOrnExecutionOrderAttribute), -990);
  clay::RegisterComponent<NativeMessageHandler>(m, "Tovaro.Orn.NativeMessageHandler");
  clay::Register<NativeMesasgeHandlerInitializer>(m, "Tovaro.Orn.NativeMesasgeHandlerInitializer")
      .Interface<IAppInitializer>();
  clay::RegisterComponent<ScreenDebug>(m, "Tovaro.Orn.ScreenDebug");
  clay::RegisterInterface<IOrnCfgLoader>(m, "Tovaro.Orn.IOrnCfgLoader");
  clay::RegisterInterface<IAppSettingsProvider>(m, "Tovaro.Orn.IAppSettingsProvider");
  // The three storages share one interface, so a lookup by IAppSettingsProvider can find more than
  // one candidate.
  clay::Register<BinaryDataStorage>(m, "Tovaro.Orn.BinaryDataStorage").Interface<IAppSettingsProvider>();
  clay::Register<JsonDataStorage>(m, "Tovaro.Orn.JsonDataStorage").Interface<IAppSettingsProvider>();
  clay::Register<EnginePrefsDataStorage>(m, "Tovaro.Orn.EnginePrefsDataStorage")
      .Interface<IAppSettingsProvider>();
  // Registered without an interface, so this entry does not offer it as an IAppSettingsProvider.
  clay::Register<AppSettingsPersistantProvider>(m, "Tovaro.Orn.AppSettingsPersistantProvider");
  clay::Register<DefaultOrnCfgLoader>(m, "Tovaro.Orn.DefaultOrnCfgLoader").Interface<IOrnCfgLoader>();

  // The framework's internal module comes right after it in the load order.
  auto& internal = clay::TypeRegistry::Module("kq-orn-internal");
  // The second type registered with IOrnCfgLoader. It sits in the internal module while
  // DefaultOrnCfgLoader sits in kq-orn, so moving either one changes their relative order.
  clay::Register<Internal::OrnCfgLoaderInternal>(internal, "Tovaro.Orn.Internal.OrnCfgLoaderInternal")
      .Interface<IOrnCfgLoader>();
  clay::RegisterEnum<Internal::NiloChannel>(internal, "Tovaro.Orn.Internal.NiloChannel");
  // Takes the internal module, unlike the entry points above, which went to kq-orn.
  RegisterKalapiInternalTargets(internal);
}

}  // namespace Tovaro::Orn
