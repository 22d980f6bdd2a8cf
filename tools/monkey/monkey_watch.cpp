#include "monkey_watch.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define PANTROVIA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PANTROVIA_SANITIZED 1
#endif
#endif

#ifdef PANTROVIA_SANITIZED
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
#endif

namespace Pantrovia::Robust {
namespace {

std::atomic<uint64_t> gSeed{0};
std::atomic<int> gEpisode{0};
std::atomic<int64_t> gTouch{0};
std::atomic<int64_t> gBeat{0};  // steady-clock milliseconds of the last frame's end

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// Writes the place with write(2) only, so it is safe inside a signal handler.
void SayWhere(const char* what) {
  char line[160];
  // No formatting library here: a handler must not allocate.
  auto put = [&](size_t& n, const char* s) {
    while (*s && n + 1 < sizeof line) line[n++] = *s++;
  };
  auto num = [&](size_t& n, uint64_t v) {
    char digits[24];
    int k = 0;
    do digits[k++] = char('0' + v % 10);
    while ((v /= 10) && k < 23);
    while (k && n + 1 < sizeof line) line[n++] = digits[--k];
  };
  size_t n = 0;
  put(n, "monkey: ");
  put(n, what);
  put(n, " at seed ");
  num(n, gSeed.load());
  put(n, " episode ");
  num(n, uint64_t(gEpisode.load()));
  put(n, " touch ");
  num(n, uint64_t(gTouch.load()));
  put(n, "\n");
  ssize_t ignored = ::write(2, line, n);
  (void)ignored;
}

#ifdef PANTROVIA_SANITIZED
void OnSanitizerDeath() { SayWhere("sanitizer report"); }
#else
void OnSignal(int sig) {
  SayWhere(sig == SIGSEGV ? "crash (segmentation fault)" : sig == SIGABRT ? "crash (abort)" : "crash");
  // The stack as return addresses in their files (addr2line -e FILE OFFSET names them); written straight
  // to the descriptor, without allocating.
  void* frames[64];
  backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}
#endif

}  // namespace

void MonkeyWatch::Install(double hangSeconds) {
#ifdef PANTROVIA_SANITIZED
  __sanitizer_set_death_callback(OnSanitizerDeath);
#else
  // The first backtrace loads the unwinder, which a signal handler must not be the one to do.
  void* frames[2];
  backtrace(frames, 2);
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnSignal);
#endif
  gBeat = NowMs();
  auto limit = int64_t(hangSeconds * 1000);
  std::thread([limit] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      if (NowMs() - gBeat.load() > limit) {
        SayWhere("hang (a frame never ended)");
        std::_Exit(3);
      }
    }
  }).detach();
}

void MonkeyWatch::At(uint64_t seed, int episode, int64_t touch) {
  gSeed = seed;
  gEpisode = episode;
  gTouch = touch;
}

void MonkeyWatch::Beat() { gBeat = NowMs(); }

}  // namespace Pantrovia::Robust
