#pragma once
// The account identity behind the cloud save: read from the native layer at start-up and whenever the
// parent centre reports a change.
#include <string>

#include "framework/core/startup/app_initializer.h"

namespace Tovaro::Product {

class PluginGameCenterExt {
 public:
  static constexpr const char* kGameIdKey = "account_center_gameid";

  /// Re-reads the logged-in identity ("account/getUserInfo").
  static void ReadLoginStat();
  static bool IsLogedIn() { return !Ident().empty(); }
  /// The product's id on the account service ([app] "account_center_gameid"), read once.
  static const std::string& GameId();
  static const std::string& Ident();
  /// Forgets the identity and the product id (tests and the driver between runs).
  static void Reset();
};

/// Start-up step (no order): reads the login state.
class PluginGameCenterExtInitializer : public Orn::IAppInitializer {
 public:
  void Initialize() override { PluginGameCenterExt::ReadLoginStat(); }
};

}  // namespace Tovaro::Product
