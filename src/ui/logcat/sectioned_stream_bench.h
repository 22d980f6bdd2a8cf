#pragma once
// The testers' stage for the download kit's sectioned file stream, opened from a debug build's log console
// (`SectionedStreamBenchOpener` on its "分段" button): a file arrives into a sectioned stream in the data
// folder as three ranged downloads of different speeds would deliver it, out of order, each piece read
// back as it lands, while the stream's debug drawer pictures its sections, reads and writes over the
// screen. A whole file starts over; the drawer's "X" closes the stage and removes its files. The
// console's window closes while the stage stands.
#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/content/download/sectioned_file_stream.h"
#include "framework/content/download/sectioned_file_stream_debug_drawer.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn::LogCat {

class LogProcessController;

class SectionedStreamBench : public clay::Component {
 public:
  static constexpr int64_t kFileLength = 4 << 20;
  static constexpr int kDownloads = 3;
  /// What each download brings a piece, every kPieceSeconds of real time.
  static constexpr std::array<int64_t, kDownloads> kPieces{48 << 10, 32 << 10, 24 << 10};
  static constexpr float kPieceSeconds = 0.12f;
  /// The pause on a whole file before it arrives again.
  static constexpr float kWholeSeconds = 2;

  /// The stage, made once and kept until closed; null in a build for players.
  static SectionedStreamBench* Open();
  /// The sample file's path in the data folder.
  static std::string FileName();

  SectionedFileStream* Stream() const { return _stream.get(); }
  SectionedFileStreamDebugDrawer* Drawer() const { return _drawer.Get(); }
  /// Bytes arrived so far in this round.
  int64_t Received() const { return _received; }
  int Rounds() const { return _rounds; }
  /// Each download's next piece, written and read back; false once the file is whole.
  bool Receive();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<SectionedFileStream> _stream;
  clay::Ref<SectionedFileStreamDebugDrawer> _drawer;
  clay::Ref<LogProcessController> _closedConsole;
  float _wait = 0;
  int64_t _received = 0;
  int _rounds = 0;

 public:
  BOOST_DESCRIBE_CLASS(SectionedStreamBench, (clay::Component), (), (), ())
};

/// A button that opens the sectioned stream's stage.
class SectionedStreamBenchOpener : public clay::Component {
 public:
  void Start() override;
  BOOST_DESCRIBE_CLASS(SectionedStreamBenchOpener, (clay::Component), (), (), ())
};

void RegisterSectionedStreamBenchTypes(clay::ModuleInfo& module);

}  // namespace Tovaro::Orn::LogCat
