#pragma once
// The generic request channel to the native layer: "tovaro://" + module/action, then "?" and the
// arguments as JSON, handed to the native "openProtocol", which answers at once with JSON carrying
// Status (1 = success), Message and Data (itself JSON text). The protocol never throws to its caller:
// every failure is logged and answers false (or null).
//
//   KQJsonPtr data;
//   if (OpenProtocol::Invoke("base/getKeyChain", KeyArgs{key}, &data)) value = data->AsText();
#include <boost/describe.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/kq_json.h"

namespace Tovaro::Product {

/// The reply; each member also reads from its name with a lower-case first letter.
struct OpenProtocolReturnData {
  int32_t Status = 0;
  std::string Message;
  std::string Data;
};
BOOST_DESCRIBE_STRUCT(OpenProtocolReturnData, (), (Status, Message, Data))

/// Argument records of the protocol paths; members are the JSON keys, in this order.
struct ProtocolKeyArgs {
  std::string key;
};
BOOST_DESCRIBE_STRUCT(ProtocolKeyArgs, (), (key))
struct ProtocolKeyValueArgs {
  std::string key;
  std::string value;
};
BOOST_DESCRIBE_STRUCT(ProtocolKeyValueArgs, (), (key, value))

class OpenProtocol {
 public:
  static constexpr const char* kScheme = "tovaro://";
  static constexpr int32_t kSuccess = 1;

  /// True only when the reply's Status is 1; `data` (when given) receives the parsed Data, null when it
  /// is empty or not JSON.
  static bool Invoke(const std::string& url, Orn::KQJsonPtr* data = nullptr) {
    return InvokeJson(url, std::nullopt, data);
  }
  template <typename Args>
  static bool Invoke(const std::string& url, const Args& args, Orn::KQJsonPtr* data = nullptr) {
    std::string json;
    try {
      json = Orn::KQJson::Serialize(args);
    } catch (const std::exception& e) {
      ReportSerializeFailure(e);
      if (data) data->reset();
      return false;
    }
    return InvokeJson(url, json, data);
  }
  /// The parsed data on success, null otherwise.
  static Orn::KQJsonPtr InvokeDirectly(const std::string& url) {
    Orn::KQJsonPtr data;
    return Invoke(url, &data) ? data : nullptr;
  }
  template <typename Args>
  static Orn::KQJsonPtr InvokeDirectly(const std::string& url, const Args& args) {
    Orn::KQJsonPtr data;
    return Invoke(url, args, &data) ? data : nullptr;
  }

  /// The request text: the scheme put in front when missing, the JSON appended unescaped.
  static std::string BuildRequest(const std::string& url, const std::optional<std::string>& json);
  /// The request as the log shows it: values of the key store and of account replies are masked.
  static std::string MaskRequest(const std::string& request);
  static std::string MaskReply(const std::string& request, const std::string& reply);

 private:
  static bool InvokeJson(const std::string& url, const std::optional<std::string>& json,
                         Orn::KQJsonPtr* data);
  static void ReportSerializeFailure(const std::exception& e);
};

}  // namespace Tovaro::Product
