/*
 * Ties a button and a fill image to one package download. Start picks the package and runs
 * InitDown once by itself, and each click runs it again. InitDown either shows a full bar for a
 * finished package or starts the download and hooks up progress, success and failure; OnDestroy
 * takes those hooks off again.
 */
#include "product/game_download/file_down_load.h"

#include <stdexcept>

#include "engine/flow/owned_callback.h"
#include "product/game_download/down_game_data.h"
#include "product/game_download/download_tools.h"

namespace Tovaro::GameDownload {

void FileDownLoad::Start() {
  switch (CurGameType) {
    case GameType::小游戏合集:
      _curGamePackageDownload = PrimaryPackageDownload::Ins();
      break;
    // These slots keep the reference set in the template. Slots 3 and 4 throw before the button
    // gets its handler.
    case GameType::日式餐厅:
    case GameType::预留二:
    case GameType::Max:
      break;
    default:
      throw std::out_of_range("CurGameType: a download button serves slots 0, 1, 2 and Max");
  }
  if (DownButton) DownButton->onClick.Add(clay::Owned(this, [this] { InitDown(false); }));
  InitDown(true);
}

void FileDownLoad::OnDestroy() {
  if (auto* d = _curGamePackageDownload.Get()) d->RemoveAction();
}

void FileDownLoad::SetFill(float amount) {
  if (FillImage) FillImage->fillAmount = amount;
}

void FileDownLoad::InitDown(bool isAuto) {
  GamePackageDownload* d = _curGamePackageDownload.Get();
  if (!d || d->PackageName.empty()) return;
  const std::string& first = d->PackageName.front();
  auto* data = DownGameData::Ins();
  // Both must hold: the package was downloaded and the completion record has its first name. With
  // only one of them the download is started again, and its success writes the record.
  if (d->IsDownSuccessBefore() && data && data->GetIsPlayComplete(first)) {
    WindowDebug::Ins()->WinDebug(first + "之前就下载成功过了");
    SetFill(1);
    return;
  }
  // On the automatic run a silent download is left alone, so the fill follows it only after a
  // click.
  if (isAuto && !d->IsDowningByPlayer) return;
  d->Download(DownLoadPriority::普通下载);
  d->SetAction(clay::Owned(this,
                           [this](Orn::PackageDownloader& p) {
                             SetFill(static_cast<GamePackageDownload&>(p).GetPercent());
                           }),
               clay::Owned(this,
                           [this, first] {
                             // The name is captured as a copy, so the callback does not depend on
                             // the package's list staying unchanged.
                             WindowDebug::Ins()->WinDebug(first + "下载完成");
                             if (auto* record = DownGameData::Ins()) record->SetPlayComplete(first);
                             SetFill(1);
                           }),
               clay::Owned(this,
                           [this, first] {
                             WindowDebug::Ins()->WinDebug(first + "下载失败");
                             SetFill(0);
                           }),
               nullptr, true);
}

}  // namespace Tovaro::GameDownload
