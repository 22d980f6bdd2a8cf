/*
 * Switches the download badge between its looks. Each Init method for a visible state records
 * CurrentState, shows the container and then chooses between the still image and the progress
 * ring, so the states can follow one another in whatever order. The fill is separate: FillProgress
 * sets it, either from outside or from the tween in StartFakeDownload.
 */
#include "game/frontend/map/mapchoice_down_control.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"

namespace Pantrovia::MapChoice {

namespace {
// The empty string is what gets logged for a value outside the described enum.
void Trace(const clay::Component& c, DownloadState s) {
  clay::LogInfo("{} 下载标记: {}", c.GetObject().Name(), boost::describe::enum_to_string(s, ""));
}
}  // namespace

void MapchoiceDownControl::Awake() {
  // Nothing to show until a state is set.
  if (Container) Container->SetActive(false);
}

void MapchoiceDownControl::ShowContainer() {
  if (Container) Container->SetActive(true);
}

void MapchoiceDownControl::InitUndownloadState() {
  CurrentState = DownloadState::未下载;
  ShowContainer();
  if (Image) {
    // Switched on again here because the downloading state turns the image off.
    Image->GetObject().SetActive(true);
    Image->sprite = UnDwonloadSprite;
  }
  if (Progress) Progress->SetActive(false);
  Trace(*this, CurrentState);
}

void MapchoiceDownControl::InitDownloadingState() {
  CurrentState = DownloadState::正在下载;
  ShowContainer();
  if (Image) Image->GetObject().SetActive(false);
  if (Progress) Progress->SetActive(true);
  Trace(*this, CurrentState);
}

void MapchoiceDownControl::InitWaitDownloadingState() {
  CurrentState = DownloadState::等待下载;
  ShowContainer();
  if (Image) {
    Image->GetObject().SetActive(true);
    Image->sprite = WaitDownloadSprite;
  }
  if (Progress) Progress->SetActive(false);
  Trace(*this, CurrentState);
}

void MapchoiceDownControl::InitCompleteDownload() {
  if (Container) Container->SetActive(false);
  clay::LogInfo("{} 下载标记隐藏", GetObject().Name());
}

// A fraction, as StartFakeDownload uses it: 0 is an empty ring and 1 a full one.
void MapchoiceDownControl::FillProgress(float amount) {
  if (FillImage) FillImage->fillAmount = amount;
}

void MapchoiceDownControl::StartFakeDownload(std::function<void()> callback) {
  InitDownloadingState();
  // Held by shared pointer because both tween lambdas use the value after this method has
  // returned.
  auto fill = std::make_shared<float>(0);
  _t = clay::Tween::To<float>(
           this, [fill] { return *fill; },
           clay::Owned(this,
                       [this, fill](float v) {
                         *fill = v;
                         FillProgress(v);
                       }),
           1, 0.5f)
           .OnComplete([callback] {
             // An empty callback is allowed; the ring then just fills.
             if (callback) callback();
           });
}

}  // namespace Pantrovia::MapChoice
