#pragma once
// The download kit's package queue (download_kit_base.h): the player's requests first, then at most
// three silent downloads on Wi-Fi.
#include "product/game_download/download_kit_base.h"
#include "product/game_download/game_package_download.h"

namespace Tovaro::GameDownload {

class GameDownloadManager : public BasicPackageQueue<KitDownloadSet> {
 public:
  /// The parental gate is open for a download.
  bool IsShowningVerification = false;
};

BOOST_DESCRIBE_STRUCT(GameDownloadManager, (clay::Component), ())

}  // namespace Tovaro::GameDownload
