/*
 * Enters the product layer's components, enums and start-up steps in the type registry, and clears
 * the layer's static state between runs. RegisterProductTypes fills two modules, and both the
 * split and the declaration order decide when the start-up steps run. ResetProductState deals with
 * flags, callbacks and caches that live in static members and would otherwise carry over into the
 * next run.
 */
#include "product/product_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "framework/core/startup/execution_order.h"
#include "product/analytics/analytics.h"
#include "product/callback/kq_native_event.h"
#include "product/callback/native_plugin_event_handler.h"
#include "product/game_download/game_download_list.h"
#include "product/hubora/self_ad.h"
#include "product/native/native_entry.h"
#include "product/native/native_web_view.h"
#include "product/parent/parent_verification.h"
#include "product/parent/plugin_game_center.h"
#include "product/parent/plugin_game_center_ext.h"
#include "product/service_types.h"
#include "product/services/kq_audio.h"
#include "product/settings/shared_preferences.h"
#include "product/startup/kq_init_scene.h"
#include "product/startup/kq_product_initializer.h"
#include "product/sub_package/sub_package_handler.h"
#include "product/welcome/kq_product_app_control.h"

namespace Tovaro::Product {

void RegisterProductTypes() {
  auto& m = clay::TypeRegistry::Module("kq-orn-internal");
  clay::RegisterComponent<KQInitScene>(m, "Tovaro.Product.KQInitScene");
  NativePluginEventHandler::Register(m);
  clay::RegisterComponent<KQNativeEvent>(m, "Tovaro.Product.KQNativeEvent");
  RegisterNativeWebViewTypes(m);
  clay::RegisterEnum<VerifyType>(m, "Tovaro.Product.VerifyType");
  clay::RegisterComponent<ParentVerification>(m, "Tovaro.Product.ParentVerification");
  // Alone among the components registered directly in this function, this one sets an execution
  // order.
  clay::RegisterComponent<KQWelcomeScene>(m, "Tovaro.Product.KQWelcomeScene").ExecutionOrder(-1000);
  clay::RegisterComponent<KQWelcomeCloseSplashScreen>(m, "Tovaro.Product.KQWelcomeCloseSplashScreen");
  clay::RegisterEnum<Orn::Internal::KQBuildTarget>(m, "Tovaro.Orn.Internal.KQBuildTarget");
  // Initializers: the product's own first (order -1000); those without an order run in this order after
  // the framework's.
  clay::Register<KQProductIntializerInternal>(m, "Tovaro.Product.KQProductIntializerInternal")
      .Interface<Orn::IAppInitializer>()
      .Attribute(std::string(Orn::kOrnExecutionOrderAttribute), KQProductIntializerInternal::kExecutionOrder);
  GameDownload::RegisterGameDownloadTypes(m);
  RegisterServiceTypes(m);
  // The product's initializers without an order live in the application's module, which discovery reaches
  // after the framework's; among themselves they keep this declaration order.
  auto& app = clay::TypeRegistry::Module("app-main");
  // Swapping these blocks changes start-up: the login state is read first, then SubPackageHandler
  // runs, then SelfADInitializer. The enum registered between them takes no part in that order.
  clay::Register<PluginGameCenterExtInitializer>(app, "Tovaro.Product.PluginGameCenterExtInitializer")
      .Interface<Orn::IAppInitializer>();
  clay::RegisterEnum<SubPackageTimeSettings>(app, "Tovaro.Product.SubPackageTimeSettings");
  clay::Register<SubPackageHandler>(app, "Tovaro.Product.SubPackageHandler")
      .Interface<Orn::IAppInitializer>();
  clay::Register<Hubora::SelfADInitializer>(app, "Tovaro.Product.Hubora.SelfADInitializer")
      .Interface<Orn::IAppInitializer>();
  // The global mute, as the facade reaches it by name (it declares the two-parameter form only).
  clay::Register<KQAudio>(app, "Tovaro.Product.KQAudio").Method("SetMuteAll", &KQAudio::SetMuteAll);
}

// Callbacks are set to null because what they captured belongs to the finished run. A new static
// member in this layer needs its own line here or in one of the Reset functions called here.
void ResetProductState() {
  KQAudio::Reset();
  KQProductEntry::Reset();
  KQProductSwitches::Reset();
  KQProductAppControl::ResetRun();
  NativeEntry::Reset();
  NativeEntry::lastClickTime = 0;
  NativeEntry::showAppStoreFinishAction = nullptr;
  NativePluginEventHandler::IsCloseRecomendView = false;
  NativePluginEventHandler::IsCloseVideoAd = false;
  NativePluginEventHandler::IsCloseAdPlane = false;
  NativePluginEventHandler::OnComplete = nullptr;
  NativePluginEventHandler::OnMoviceComplete = nullptr;
  PluginGameCenter::userCallback = nullptr;
  // Stops the request poll, lets go of running requests without waiting for their results, and
  // makes the next GameId call read the configuration again. The installed MakeExchange stays.
  PluginGameCenterExt::Reset();
  Analytics::lastViewName.reset();
  ResetServiceState();
}
}  // namespace Tovaro::Product
