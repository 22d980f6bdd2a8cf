#pragma once
// The download kit's small tools: an object kept across scene loads, the holder of a downloader
// template, a debug text window and a test switch for network states.
#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace clay {
class Object;
}

namespace Tovaro::GameDownload {

/// The first one is kept across scene loads (when DontDestroyOnLoad) and frees unused assets on a
/// low-memory warning; any later one destroys its object.
class DontDestroyTool : public clay::Component {
 public:
  bool DontDestroyOnLoad = true;
  static DontDestroyTool* Instance() { return _instance.Get(); }
  void Awake() override;
  void OnLowMemory() override;
  void OnDestroy() override;

 private:
  static inline clay::Ref<DontDestroyTool> _instance;
};

/// Holds the template of a downloader; it has no behaviour.
class InsDownloader : public clay::Component {
 public:
  std::string DownloaderTemplate;
};

/// The last five debug lines in red over the screen, while a developer has switched it on.
class WindowDebug : public clay::Component {
 public:
  static inline bool isCanDebug = false;
  static constexpr size_t kLines = 5;
  /// Created on first use, kept across scene loads.
  static WindowDebug* Ins();
  void WinDebug(const std::string& s);
  const std::string& Text() const { return m_debug; }
  void Update() override;
  void OnDestroy() override;

 private:
  static inline clay::Ref<WindowDebug> _instance;
  std::string m_debug;
  int m_count = 0;
  std::deque<std::string> m_debugList;
};

/// Test tooling: writes a network state into the content layer's override, which no check reads.
class TestRechabulity : public clay::Component {
 public:
  int Waln = 0;
  void SetNoWaln();
  void SetWaln();
  void SetTrueWaln();
  void Update() override;
};

BOOST_DESCRIBE_STRUCT(DontDestroyTool, (clay::Component), (DontDestroyOnLoad))
BOOST_DESCRIBE_STRUCT(InsDownloader, (clay::Component), (DownloaderTemplate))
BOOST_DESCRIBE_STRUCT(WindowDebug, (clay::Component), ())
BOOST_DESCRIBE_STRUCT(TestRechabulity, (clay::Component), (Waln))

}  // namespace Tovaro::GameDownload
