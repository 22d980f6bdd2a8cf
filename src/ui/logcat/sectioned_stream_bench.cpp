#include "ui/logcat/sectioned_stream_bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/assets/app_folders.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "ui/logcat/log_cat.h"
#include "ui/logcat/log_console.h"

namespace Tovaro::Orn::LogCat {
namespace {

clay::Ref<SectionedStreamBench>& OpenBench() {
  static clay::Ref<SectionedStreamBench> bench;
  return bench;
}

// Where each download starts: the file in thirds, far enough apart that each begins a section of its own.
int64_t StartOf(int download) {
  return SectionedStreamBench::kFileLength * download / SectionedStreamBench::kDownloads;
}

}  // namespace

SectionedStreamBench* SectionedStreamBench::Open() {
  if (!clay::Platform::IsDebugBuild()) return nullptr;
  if (auto& open = OpenBench(); open && !open->GetObject().DestroyPending()) return open.Get();
  auto* bench = clay::Object::Create("SectionedStreamBench")->AddComponent<SectionedStreamBench>();
  OpenBench() = bench;
  return bench;
}

std::string SectionedStreamBench::FileName() {
  return (std::filesystem::path(clay::AppFolders::PersistentDataPath()) / "sectioned-bench" / "sample.bin")
      .string();
}

void SectionedStreamBench::Start() {
  _closedConsole = LogProcessController::StepAside();
  // The drawer's rows and buttons lie in the lower half, where the debug trail would cover them.
  WindowDebug::GiveWayTo(&GetObject());
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(FileName()).parent_path(), ec);
  // Sections left by an earlier stage would start this one half arrived.
  SectionedFileStream::Delete(FileName());
  _stream = std::make_unique<SectionedFileStream>(FileName(), kFileLength);
  _drawer = GetObject().AddComponent<SectionedFileStreamDebugDrawer>();
  _stream->SetDebugger(_drawer->Debugger());
}

bool SectionedStreamBench::Receive() {
  if (!_stream) return false;
  bool arriving = false;
  std::vector<char> piece, back;
  for (int d = 0; d < kDownloads; ++d) {
    // The range the download fetches next: on from the end of the section it fills, up to the next one.
    auto [from, last] = _stream->GenerateRequestRange(StartOf(d));
    int64_t count = std::min(kPieces[size_t(d)], last - from + 1);
    if (count <= 0) continue;
    piece.assign(size_t(count), char('a' + d));
    _stream->Write(from, piece.data(), count, 0, count);
    back.resize(size_t(count));
    _stream->Read(from, back.data(), count, 0, count);
    _received += count;
    arriving = true;
  }
  _drawer->extraInfo = fmt::format("分段下载演示：第 {} 轮，已收到 {} / {} KiB", _rounds + 1, _received >> 10,
                                   kFileLength >> 10);
  return arriving;
}

void SectionedStreamBench::Update() {
  if (!_stream || !_drawer) return;
  if (!_drawer->Enabled()) {
    // The drawer's "X": the stage goes with it.
    clay::Object::Destroy(&GetObject());
    return;
  }
  _wait += clay::Clock::UnscaledDeltaTime();
  if (_received >= kFileLength) {
    if (_wait < kWholeSeconds) return;
    _stream->StartOver();
    _received = 0;
    ++_rounds;
  }
  if (_wait < kPieceSeconds) return;
  _wait = 0;
  if (!Receive()) _received = kFileLength;
}

void SectionedStreamBench::OnDestroy() {
  if (_stream) {
    _stream->Close();
    _stream.reset();
    SectionedFileStream::Delete(FileName());
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(FileName()).parent_path(), ec);
  }
  if (_closedConsole) _closedConsole->ShowConsole(true);
}

void SectionedStreamBenchOpener::Start() {
  if (auto* button = GetObject().GetComponent<clay::Button>())
    button->onClick.Add(clay::Owned(this, [] { SectionedStreamBench::Open(); }));
}

void RegisterSectionedStreamBenchTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<SectionedStreamBench>(m, "Tovaro.Orn.LogCat.SectionedStreamBench");
  clay::RegisterComponent<SectionedStreamBenchOpener>(m, "Tovaro.Orn.LogCat.SectionedStreamBenchOpener");
}

}  // namespace Tovaro::Orn::LogCat
