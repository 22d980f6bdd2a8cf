#include "framework/content/server/tovaro_signer.h"

#include <fmt/format.h>

#include <charconv>
#include <mutex>

#include "engine/base/log.h"
#include "engine/codec/base64.h"
#include "engine/net/http_client.h"
#include "engine/net/url.h"
#include "framework/content/download/http_asy_download.h"
#include "framework/content/server/domain_json_data.h"
#include "framework/content/server/key_value_list.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/time/time_util.h"

namespace Tovaro::Orn {
namespace {

std::mutex& KeysMutex() {
  static std::mutex m;
  return m;
}
SigningKeys& Keys() {
  static SigningKeys keys;
  return keys;
}

// The scramble's generator: splitmix64 seeded with the expiry. Part of the wire format.
class Scrambler {
 public:
  explicit Scrambler(uint64_t seed) : _state(seed) {}
  uint64_t Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Uniform enough below `bound` for a scramble.
  uint64_t Below(uint64_t bound) { return bound ? Next() % bound : 0; }

 private:
  uint64_t _state;
};

bool ReadNumber(std::string_view text, uint64_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string ConfigValue(const char* key, std::string fallback) {
  auto value = OrnCfg::App().GetString(key);
  return value && !value->empty() ? *value : fallback;
}

}  // namespace

std::shared_ptr<DomainJsonData> TovaroSigner::jsonData;

void TovaroSigner::SetKeys(SigningKeys keys) {
  std::lock_guard lock(KeysMutex());
  Keys() = std::move(keys);
}

SigningKeys TovaroSigner::CurrentKeys() {
  std::lock_guard lock(KeysMutex());
  return Keys();
}

bool TovaroSigner::HasKeys() {
  std::lock_guard lock(KeysMutex());
  return !Keys().accessKey.empty() && !Keys().secretKey.empty();
}

std::string& ServerOverride() {
  static std::string url;
  return url;
}

void TovaroSigner::SetContentServer(std::string url) {
  std::lock_guard lock(KeysMutex());
  ServerOverride() = std::move(url);
}

std::string TovaroSigner::ContentServer() {
  std::string url;
  {
    std::lock_guard lock(KeysMutex());
    url = ServerOverride();
  }
  if (url.empty()) url = ConfigValue("content_server", kDefaultContentServer);
  if (!url.ends_with('/')) url += '/';
  return url;
}

std::string TovaroSigner::getResRealUrl() { return ContentServer() + kFileUrlPath; }
std::string TovaroSigner::getDomainJsonUrl() { return ContentServer() + kDomainListPath; }

std::string TovaroSigner::CommonMidUrl() {
  std::string segment = ConfigValue("common_url_segment", "3d");
  std::string product = ConfigValue("root_download_name", "");
  return fmt::format("Public/{}/{}/AssetBundle/Android/", segment, HttpAsyDownload::EscapeTwice(product));
}

std::string TovaroSigner::NowStandbyDomainUrl() {
  auto& settings = AppSettings::Current();
  if (!settings.HasKey(kStandbyDomainKey)) return ContentServer();
  return settings.GetString(kStandbyDomainKey);
}

void TovaroSigner::SetNowStandbyDomainUrl(const std::string& url) {
  AppSettings::Current().SetValue(kStandbyDomainKey, url);
}

std::string TovaroSigner::EscapeUriString(std::string_view text) {
  static constexpr std::string_view kKept = "-_.~;/?:@&=+$,#[]!'()*";
  std::string out;
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 kKept.find(char(c)) != std::string_view::npos;
    if (plain)
      out += char(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

std::string TovaroSigner::Sign(std::string_view resourcePath, uint64_t expires, std::string_view secretKey) {
  std::string secret64 = clay::Base64Encode(
      clay::ByteSpan(reinterpret_cast<const uint8_t*>(secretKey.data()), secretKey.size()));
  std::string text = fmt::format("{}{}{}{}{}{}{}", kMarker, kSeparator, expires, kSeparator,
                                 EscapeUriString(resourcePath), kSeparator, secret64);
  Scrambler rng(expires);
  int swaps = kMinSwaps + int(rng.Below(uint64_t(kMaxSwaps - kMinSwaps + 1)));
  std::string tail;
  for (int i = 0; i < swaps; ++i) {
    size_t a = size_t(rng.Below(text.size()));
    size_t b = size_t(rng.Below(text.size()));
    std::swap(text[a], text[b]);
    tail += fmt::format("{:0{}d}{:0{}d}", a, kNumberWidth, b, kNumberWidth);
  }
  return text + tail + fmt::format("{:0{}d}", swaps, kNumberWidth);
}

std::string TovaroSigner::Encrypt(std::string_view resourcePath, std::string& accessKey, uint64_t& expires,
                                  std::string& signature, int seconds) {
  accessKey = KeyValueList::GetValue("accessKey", "");
  std::string secretKey = KeyValueList::GetValue("secretKey", "");
  expires = uint64_t(TimeUtil::ToTimeStamp(DateTime::Now())) + uint64_t(seconds);
  signature = Sign(resourcePath, expires, secretKey);
  return fmt::format("{}?AccessKey={}&Expires={}&Signature={}", getResRealUrl(), accessKey, expires,
                     signature);
}

std::shared_ptr<clay::WebRequest> TovaroSigner::CreateWWW(std::string_view resourcePath, int seconds) {
  std::string accessKey, signature;
  uint64_t expires = 0;
  Encrypt(resourcePath, accessKey, expires, signature, seconds);
  return clay::WebRequest::PostForm(
      getResRealUrl(),
      {{"AccessKey", accessKey}, {"Expires", std::to_string(expires)}, {"Signature", signature}});
}

std::string TovaroSigner::ReadTrueUrl(std::string_view replyText) {
  try {
    auto reply = KQJson::Deserialize(replyText);
    const KQJsonObject* data = reply ? reply->Find("data") : nullptr;
    const KQJsonList* list = data ? data->AsList() : nullptr;
    if (list && !list->empty() && list->front()) {
      if (const KQJsonObject* url = list->front()->Find("url")) return url->AsText();
    }
  } catch (const std::exception&) {
  }
  return {};
}

std::string TovaroSigner::GetTrueUrl(std::string_view resourcePath, int seconds) {
  std::string accessKey, signature;
  uint64_t expires = 0;
  Encrypt(resourcePath, accessKey, expires, signature, seconds);
  clay::HttpRequest request;
  request.method = "POST";
  request.url = getResRealUrl();
  request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
  request.body =
      fmt::format("AccessKey={}&Expires={}&Signature={}", accessKey, expires, clay::Url::Escape(signature));
  clay::HttpResponse reply = clay::Http::Fetch(std::move(request));
  if (reply.error != clay::HttpError::None) {
    clay::LogError("资源地址解析出错 {}", reply.errorText);
    throw std::runtime_error("the file-URL request failed: " + reply.errorText);
  }
  if (reply.status != 200) return {};
  std::string url = ReadTrueUrl(reply.body);
  if (url.empty()) clay::LogError("资源地址解析出错：JSONNode解析出错");
  return url;
}

std::optional<SignedText> TovaroSigner::Unscramble(std::string_view message) {
  if (size_t at = message.find("Signature="); at != std::string_view::npos) {
    message.remove_prefix(at + 10);
    if (size_t amp = message.find('&'); amp != std::string_view::npos) message = message.substr(0, amp);
  }
  auto fail = [] {
    clay::LogWarning("a signature did not read back");
    return std::nullopt;
  };
  const size_t w = size_t(kNumberWidth);
  uint64_t swaps = 0;
  if (message.size() < w || !ReadNumber(message.substr(message.size() - w), swaps)) return fail();
  if (swaps < uint64_t(kMinSwaps) || swaps > uint64_t(kMaxSwaps) || message.size() < w * (2 * swaps + 1))
    return fail();
  size_t textLength = message.size() - w * (2 * swaps + 1);
  std::string text(message.substr(0, textLength));
  std::string_view tail = message.substr(textLength);
  for (uint64_t i = swaps; i-- > 0;) {
    uint64_t a = 0, b = 0;
    if (!ReadNumber(tail.substr(size_t(2 * i) * w, w), a) ||
        !ReadNumber(tail.substr(size_t(2 * i + 1) * w, w), b) || a >= text.size() || b >= text.size())
      return fail();
    std::swap(text[a], text[b]);
  }
  // marker | expiry | path | secret
  std::vector<std::string_view> fields;
  std::string_view rest = text;
  for (int i = 0; i < 3; ++i) {
    size_t sep = rest.find(kSeparator);
    if (sep == std::string_view::npos) return fail();
    fields.push_back(rest.substr(0, sep));
    rest.remove_prefix(sep + 1);
  }
  SignedText out;
  out.marker = fields[0];
  if (!ReadNumber(fields[1], out.expires)) return fail();
  out.resourcePath = fields[2];
  try {
    clay::Bytes secret = clay::Base64Decode(rest);
    out.secretKey.assign(secret.begin(), secret.end());
  } catch (const std::exception&) {
    return fail();
  }
  return out;
}

bool TovaroSigner::Decrypt(std::string_view message) {
  auto text = Unscramble(message);
  return text && text->marker == kMarker;
}

}  // namespace Tovaro::Orn
