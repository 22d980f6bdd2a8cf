#include "game/frontend/download/game_package_download.h"

#include "game/frontend/download/game_download_manager.h"
#include "product/game_download/download_kit_base_impl.h"

template class Tovaro::GameDownload::BasicPackageDownload<Pantrovia::GameDownloadSet>;

namespace Pantrovia {

void YumbriaLittleGamePackageDownload::Awake() {
  PackageName = {"littlegame"};
  SizeMB = 40;
  SizeMBIOS = 50;
  GamePackageDownload::Awake();
  if (!_ins) _ins = this;
}

void YumbriaLittleGamePackageDownload::OnDestroy() {
  GamePackageDownload::OnDestroy();
  if (_ins.Get() == this) _ins = nullptr;
}

void YumbriaJapaneseRestaurantPackageDownload::Awake() {
  PackageName = {"japaneserestaurant"};
  SizeMB = 120;
  SizeMBIOS = 150;
  GamePackageDownload::Awake();
  if (!_ins) _ins = this;
}

void YumbriaJapaneseRestaurantPackageDownload::OnDestroy() {
  GamePackageDownload::OnDestroy();
  if (_ins.Get() == this) _ins = nullptr;
}

}  // namespace Pantrovia
