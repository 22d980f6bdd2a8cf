#pragma once
// Signed requests to the resource server's file-URL operation, and the server addresses the downloads use.
//
// A signature is the plain text  marker | expiry | escaped resource path | Base64(secret key)  scrambled by
// swaps that a generator seeded with the expiry draws; the swapped positions and their count follow in
// fixed-width decimal, so the server can undo them. That is the wire format the resource server reads.
//
// The two keys come from a setting of the running application (SetKeys: the host draws them at random
// for its own server, or reads them from its environment); they are never logged, stored or shipped.
//
//   auto request = TovaroSigner::CreateWWW(Common::CommonUrlName, 1800);   // a form post, under way
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/web_request.h"

namespace Tovaro::Orn {

class DomainJsonData;

struct SigningKeys {
  std::string accessKey;
  std::string secretKey;
};

/// A signature taken apart again.
struct SignedText {
  std::string marker;
  uint64_t expires = 0;
  std::string resourcePath;  // escaped, as signed
  std::string secretKey;
};

class TovaroSigner {
 public:
  /// The settings key of the stored domain.
  static constexpr const char* kStandbyDomainKey = "本地存储的域名";
  /// The content server's host when the [app] key "content_server" is absent: a fixed name that the
  /// desktop host maps to its own server's port, so a stored address stays valid from run to run.
  static constexpr const char* kDefaultContentServer = "http://packages.pantrovia.localhost/";
  static constexpr const char* kDomainListPath = "apijson/3d/resourse_2_0.json";
  static constexpr const char* kFileUrlPath = "api.php/v3/get_file_url";

  // Fixed values shared with the resource server.
  static constexpr std::string_view kMarker = "PANTROVIA-SIGN";
  static constexpr char kSeparator = '|';
  static constexpr int kMinSwaps = 12;
  static constexpr int kMaxSwaps = 36;
  static constexpr int kNumberWidth = 5;

  static void SetKeys(SigningKeys keys);
  /// The installed keys (for the key list; never to be logged).
  static SigningKeys CurrentKeys();
  /// Whether both keys are set.
  static bool HasKeys();

  /// Replaces the configured server (the host's --server); empty restores it.
  static void SetContentServer(std::string url);
  /// The content server base URL: the host's choice, else the configuration's "content_server", else the
  /// fixed name; it ends in "/".
  static std::string ContentServer();
  /// The file-URL operation.
  static std::string getResRealUrl();
  /// The domain list.
  static std::string getDomainJsonUrl();
  /// "Public/3d/<product segment escaped twice>/AssetBundle/Android/": the package folders on a server.
  static std::string CommonMidUrl();

  /// The stored domain; the default content server when the settings hold none. Empty means none.
  static std::string NowStandbyDomainUrl();
  static void SetNowStandbyDomainUrl(const std::string& url);

  /// The domain list last read (domain selection only).
  static std::shared_ptr<DomainJsonData> jsonData;

  /// Signs a request for `resourcePath` valid for `seconds` from now; returns the query form (for
  /// diagnostics: it holds the signature, so it is never logged).
  static std::string Encrypt(std::string_view resourcePath, std::string& accessKey, uint64_t& expires,
                             std::string& signature, int seconds);
  /// The same for a given expiry and key (the server's check and tests).
  static std::string Sign(std::string_view resourcePath, uint64_t expires, std::string_view secretKey);
  /// A form post of AccessKey, Expires and Signature to the file-URL operation, already under way.
  static std::shared_ptr<clay::WebRequest> CreateWWW(std::string_view resourcePath, int seconds);
  /// The blocking form, for worker threads: the real path, or empty when the server refused.
  static std::string GetTrueUrl(std::string_view resourcePath, int seconds);
  /// The "url" of the first "data" entry of a file-URL reply; empty when missing.
  static std::string ReadTrueUrl(std::string_view replyText);

  /// Undoes the scramble of the text after "Signature=" (or of a bare signature); null when it does not
  /// read back. Logs only that it failed, never what it read.
  static std::optional<SignedText> Unscramble(std::string_view message);
  /// Whether the signature reads back with the right marker.
  static bool Decrypt(std::string_view message);

  /// A resource path escaped as a URI: bytes a URI cannot hold become "%" and two upper-case digits.
  static std::string EscapeUriString(std::string_view text);
};

}  // namespace Tovaro::Orn
