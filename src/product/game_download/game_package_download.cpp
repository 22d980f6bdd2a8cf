/*
 * Puts the parental gate in front of a package's start and instantiates the package base for the
 * kit's types. IsShowedVerification is a pass for one start, while the manager's
 * IsShowningVerification tells that the gate is open.
 */
#include "product/game_download/game_package_download.h"

#include "engine/flow/owned_callback.h"
#include "product/game_download/download_kit_base_impl.h"
#include "product/game_download/game_download_manager.h"

template class Tovaro::GameDownload::BasicPackageDownload<Tovaro::GameDownload::KitDownloadSet>;

namespace Tovaro::GameDownload {

void GamePackageDownload::VerificationDown(std::function<void()> success, std::function<void()> failed) {
  if (IsShowedVerification) {
    // The pass is used up here, so the start after this one asks again.
    IsShowedVerification = false;
    if (success) success();
    return;
  }
  Tovaro::Orn::DownloadSoundManager::Ins()->StopPlay();
  if (auto* m = GameDownloadManager::Ins()) m->IsShowningVerification = true;
  auto& services = Tovaro::Product::DownloadServices::Current();
  services.verify(Tovaro::Product::VerifyType::WifiVerifyNoSound,
                  clay::Owned(this,
                              [this, success] {
                                // Set before success runs, so a start made from it that comes back
                                // here goes straight through.
                                IsShowedVerification = true;
                                if (success) success();
                                if (auto* m = GameDownloadManager::Ins()) m->IsShowningVerification = false;
                              }),
                  [failed] {
                    if (failed) failed();
                    if (auto* m = GameDownloadManager::Ins()) m->IsShowningVerification = false;
                  });
}

}  // namespace Tovaro::GameDownload
