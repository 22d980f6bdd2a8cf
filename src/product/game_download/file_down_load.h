#pragma once
// The download button of one game slot with a fill that shows the progress. Slot 0 takes the primary
// download; slots 1, 2 and Max the one set in the template.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "product/game_download/download_types.h"
#include "product/game_download/game_package_download.h"

namespace Tovaro::GameDownload {

class FileDownLoad : public clay::Component {
 public:
  clay::Ref<clay::Button> DownButton;
  clay::Ref<clay::Button> CancleButton;
  clay::Ref<clay::Image> FillImage;
  Tovaro::GameDownload::GameType CurGameType = Tovaro::GameDownload::GameType::小游戏合集;
  clay::Ref<GamePackageDownload> _curGamePackageDownload;

  /// A click (or, with `isAuto`, a download the player asked for earlier) starts the slot's download.
  void InitDown(bool isAuto);

  void Start() override;
  void OnDestroy() override;

 private:
  void SetFill(float amount);
};

BOOST_DESCRIBE_STRUCT(FileDownLoad, (clay::Component),
                      (DownButton, CancleButton, FillImage, CurGameType, _curGamePackageDownload))

}  // namespace Tovaro::GameDownload
