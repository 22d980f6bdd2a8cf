#pragma once
// The product's fixed analytics events about its own surfaces (the copyright notice, the promotion box
// and logos, the start-up picture, the doctor-hat entry and the learning recommendations). Each sends
// its fixed id, unhashed, with a label or one attribute pair built from the device's situation.
#include <string>

#include "product/ads/nilo_advertisment_data.h"

namespace Tovaro::Product {

struct UmengEventStorage {
  static void CopyRightEvent(const std::string& state);
  static void CopyRightAppearReason_International(const std::string& net, const std::string& var);
  static void CopyRightAppearReason_Domestic(const std::string& net, const std::string& var,
                                             const std::string& handwriteState);
  static void VomoCarVerifyPassEvent();
  static void VomoCarClickTimesEvent();
  static void VomoCarButtonExposureEvent();
  static void SelfChannel_KidsVersion_Click(const std::string& state, const std::string& ID,
                                            const std::string& packetName);
  static void SelfChannel_KidsVersion_Exposure(const std::string& state, const std::string& ID,
                                               const std::string& packetName);
  static void LeftLogoClickEventUmeng(const NiloAdvertismentData& data);
  static void LeftLogoClickEventUmeng_International(const NiloAdvertismentData& data);
  static void LeftLogoExposureInternational(const NiloAdvertismentData& data);
  static void LeftLogoExposureDomestic(const NiloAdvertismentData& data);
  static void DoctorHatExposure(const std::string& nextAppId);
  static void DoctorHatClick(const std::string& nextAppId);
  static void DoctorHat_TixiPageExposure(const std::string& nextAppId);
  static void NextLearnTarget_Click(const std::string& nextAppId);
  static void NextLearnTarget_Install_Btn_Click(const std::string& nextAppId);
  static void NextLearnTarget_Open_Btn_Click(const std::string& nextAppId);
  static void StartUpPic_Exposure(const std::string& defaultPicADkey);
  static void Console_LeftExposureUmeng(const NiloAdvertismentData& data);
  static void Console_Left_UninstallApk_Exposure(const NiloAdvertismentData& data, const std::string& state);
  static void SendUM4LearnSystemRecomend(const std::string& state);
};

}  // namespace Tovaro::Product
