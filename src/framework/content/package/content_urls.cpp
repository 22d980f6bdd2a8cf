/*
 * Builds the common path, with "3d" standing in for a missing or empty segment; "map" and "map/"
 * both give "/Public/3d/map/AssetBundle/Android/".
 */
#include "framework/content/package/content_urls.h"

#include <fmt/format.h>

#include "framework/core/config/orn_cfg.h"

namespace Tovaro::Orn {

std::string ContentUrls::CalCommonURL(std::string_view baseName) {
  auto segment = OrnCfg::App().GetString("common_url_segment");
  std::string url = fmt::format("/Public/{}/{}", segment && !segment->empty() ? *segment : "3d", baseName);
  if (!url.ends_with('/')) url += '/';
  url += "AssetBundle/Android/";
  CommonUrlName = url;
  return url;
}

}  // namespace Tovaro::Orn
