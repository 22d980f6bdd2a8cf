#pragma once
// The download badge of the airship and of the Japanese building: not downloaded, downloading with a
// filling ring, or waiting behind another download. It starts hidden, shows for each of those states and
// hides when the package is complete.
#include <boost/describe.hpp>

#include <functional>

#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace Pantrovia::MapChoice {

enum class DownloadState : int32_t {
  未下载 = 0,
  正在下载 = 1,
  等待下载 = 2,
  下载完成 = 3
};  // not, downloading, waiting, done
BOOST_DESCRIBE_ENUM(DownloadState, 未下载, 正在下载, 等待下载, 下载完成)

class MapchoiceDownControl : public clay::Component {
 public:
  DownloadState CurrentState = DownloadState::未下载;
  /// The whole badge.
  clay::Ref<clay::Object> Container;
  clay::Ref<clay::Image> Image;
  std::shared_ptr<const clay::Sprite> UnDwonloadSprite;
  std::shared_ptr<const clay::Sprite> WaitDownloadSprite;
  /// The progress ring and its fill.
  clay::Ref<clay::Object> Progress;
  clay::Ref<clay::Image> FillImage;

  void Awake() override;

  void InitUndownloadState();
  void InitDownloadingState();
  void InitWaitDownloadingState();
  /// Hides the badge; the state stays.
  void InitCompleteDownload();
  void FillProgress(float amount);
  /// The downloading look with a fill from empty to full over 0.5 s, then `callback`.
  void StartFakeDownload(std::function<void()> callback);

  bool IsShown() const { return Container && Container->ActiveSelf(); }

 private:
  void ShowContainer();
  clay::Tween _t;
};

BOOST_DESCRIBE_STRUCT(MapchoiceDownControl, (clay::Component),
                      (CurrentState, Container, Image, UnDwonloadSprite, WaitDownloadSprite, Progress,
                       FillImage))

}  // namespace Pantrovia::MapChoice
