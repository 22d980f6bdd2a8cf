#pragma once
// The labels of the product's own analytics events: the device's situation (network, channel, kids
// edition, language) and the age band of promoted content, as the analytics reports name them. Read
// fresh at every call.
#include <string>

#include "product/ads/nilo_advertisment_data.h"

namespace Tovaro::Product {

struct UmengStringHelper {
  /// "无网络", "数据网络" or "WIFI".
  static std::string internetStateValue();
  static std::string isiOSForKids();
  static std::string AOO5orNormal();
  /// The channels that jump to the container app: A002, A004, A005, A016, A022, A023, A023_SDK, A030.
  static bool isTurnChannel();
  static std::string TurnToString();
  static std::string LanguageSwitch();
  static std::string GetLanguageGroup();
  static std::string GetAdAgeString(const std::string& age);
  static std::string GetYearsOld(const std::string& age);
  static std::string OpenType(int openType);
  static std::string GetOpenTypeString(int openType);
  static std::string GetDataKidsOffWifi();
  static std::string GetLocalDataOrKids();
  static std::string GetAgeDeafultPicStartUp(const std::string& adMediaType, const std::string& mediaAge,
                                             bool isDeafultPic);
  /// The record may be missing (null).
  static std::string GetTurnDataKidsInternetAge(const NiloAdvertismentData* data);
  static std::string GetByString_TurnDataKidsInternetAge(const NiloAdvertismentData* data,
                                                         const std::string& age);
  static std::string Get_Left_kidsDeafultYearsAD(const NiloAdvertismentData* data);
  static std::string GetAdTypeByID(int id);
  static std::string GetActiveType(const std::string& appkey);

  /// The [app] switch "is_for_kids".
  static bool IsForKids();
};

}  // namespace Tovaro::Product
