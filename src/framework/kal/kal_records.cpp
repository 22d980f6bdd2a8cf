#include "framework/kal/kal_records.h"

#include "engine/reflect/registry.h"

namespace Tovaro::Orn::Kalapi::DataConvert {

void RegisterDataConvertTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<SelfADKalapiDataType>(m, "Tovaro.Orn.Kalapi.DataConvert.SelfADKalapiDataType");
  clay::RegisterEnum<ParentCenterVerifyType>(m, "Tovaro.Orn.Kalapi.DataConvert.ParentCenterVerifyType");
  clay::RegisterEnum<KalapiSocialPlatform>(m, "Tovaro.Orn.Kalapi.DataConvert.KalapiSocialPlatform");
  clay::Register<SelfADLaunchKalapiData>(m, "Tovaro.Orn.Kalapi.DataConvert.SelfADLaunchKalapiData");
  clay::Register<SelfADOutputKalapiDataAudio>(m, "Tovaro.Orn.Kalapi.DataConvert.SelfADOutputKalapiDataAudio");
  clay::Register<SelfADOutputKalapiData>(m, "Tovaro.Orn.Kalapi.DataConvert.SelfADOutputKalapiData");
  clay::Register<SelfADKalapiData>(m, "Tovaro.Orn.Kalapi.DataConvert.SelfADKalapiData");
  clay::Register<SelfADServerAudioKalapiData>(m, "Tovaro.Orn.Kalapi.DataConvert.SelfADServerAudioKalapiData");
  clay::Register<SelfADServerKalapiData>(m, "Tovaro.Orn.Kalapi.DataConvert.SelfADServerKalapiData");
}

}  // namespace Tovaro::Orn::Kalapi::DataConvert
