#include "product/service_types.h"

#include "engine/scene/component_registry.h"
#include "product/crash/kq_crash_report.h"
#include "product/escape/escape_tip_manager.h"
#include "product/escape/nilo_android_escape_controller.h"
#include "product/escape/nilo_escape_handlers.h"
#include "product/escape/nilo_escape_international.h"

namespace Tovaro::Product {

void RegisterServiceTypes(clay::ModuleInfo& m) {
  // The back key: the controller, the handler family (abstract bases included, so that the controller's
  // search by base finds the game's handler).
  clay::RegisterComponent<NiloAndroidEscapeController>(m, "Tovaro.Product.NiloAndroidEscapeController");
  clay::RegisterComponent<NiloEscapeModuleBase>(m, "Tovaro.Product.NiloEscapeModuleBase");
  clay::RegisterComponent<NiloEscapeInternationalModuleBase>(
      m, "Tovaro.Product.NiloEscapeInternationalModuleBase");
  clay::RegisterComponent<NiloEscapeAndroid>(m, "Tovaro.Product.NiloEscapeAndroid");
  clay::RegisterComponent<NiloEscapeEmpty>(m, "Tovaro.Product.NiloEscapeEmpty");
  clay::RegisterComponent<GoogleChannelBackExample>(m, "Tovaro.Product.GoogleChannelBackExample");
  clay::RegisterComponent<HuboraEscapeNotZh>(m, "Tovaro.Product.HuboraEscapeNotZh");
  clay::RegisterComponent<KQCrashReportScript>(m, "Tovaro.Product.KQCrashReportScript");
}

void ResetServiceState() {
  NiloAndroidEscapeController::Reset();
  EscapeTipManager::Reset();
  KQCrashReport::Reset();
}

}  // namespace Tovaro::Product
