/*
 * Checks that the preference store keeps values with their types and survives damaged files,
 * failed writes and a killed process. Tests write through one store and open another on the same
 * directory, which sees only what reached the disk. The fixture gives each test a directory that
 * does not exist yet and collects the log text, so tests can also look for the reported reason.
 * Limits and kills that would harm the test process are applied to a forked child.
 */
#include "engine/assets/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/codec/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the text is in the file when the
// next line opens it. The directory must already exist.
void WriteText(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override {
    _dir = codec_test::ScratchDir();
    fs::remove_all(_dir);
    // Several tests provoke errors on purpose, so the terminal is kept quiet and the text goes to
    // _log instead.
    clay::SetTerminalLog(false);
    _logId =
        clay::AddLogSink([this](clay::LogLevel, std::string_view text) { _log += std::string(text) + "\n"; });
  }
  void TearDown() override {
    clay::RemoveLogSink(_logId);
    clay::SetTerminalLog(true);
    fs::remove_all(_dir);
  }
  fs::path File() const { return _dir / "preferences.json"; }
  // Sorted because directory iteration has no fixed order. Tests compare the whole list to show
  // that no temporary file is left behind.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(_dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path _dir;
  std::string _log;
  int _logId = 0;
};

}  // namespace

TEST_F(PreferencesTest, KeepsEachValueWithItsTypeAcrossLoads) {
  const float floats[] = {0.1f, 10.0f, -0.0f, 1e-45f, std::numeric_limits<float>::max(), 7.5f, -123456.78f};
  const int32_t ints[] = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  const std::string texts[] = {"", "plain", "quote \" and \\ and \n", "漢字 ü", std::string(100'000, 'b')};
  {
    clay::Preferences prefs(_dir);
    EXPECT_EQ(prefs.Size(), 0u);
    for (size_t i = 0; i < std::size(floats); ++i) prefs.SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) prefs.SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(texts); ++i) prefs.SetString("s" + std::to_string(i), texts[i]);
    ASSERT_TRUE(prefs.Save());
  }
  clay::Preferences prefs(_dir);
  for (size_t i = 0; i < std::size(floats); ++i) {
    float got = prefs.GetFloat("f" + std::to_string(i), 99.f);
    // Compared by bits, since == would accept 0.0 for -0.0. The fallback 99 is not among the
    // values, so a lost key shows up as well.
    EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(floats[i]))
        << floats[i] << " read as " << got;
    EXPECT_EQ(prefs.GetInt("f" + std::to_string(i), 42), 42);  // a float is not an int
  }
  for (size_t i = 0; i < std::size(ints); ++i) {
    EXPECT_EQ(prefs.GetInt("i" + std::to_string(i)), ints[i]);
    EXPECT_EQ(prefs.GetFloat("i" + std::to_string(i), -2.f), -2.f);
  }
  for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(prefs.GetString("s" + std::to_string(i)), texts[i]);
  EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");

  // The file is one JSON object, floats in their shortest form.
  auto json = nlohmann::json::parse(ReadText(File()));
  ASSERT_TRUE(json.is_object());
  // Widened to double, 0.1f would print as 0.10000000149011612; the short form still reads back to
  // the same float. The ".0" in the next value is what tells a float 10 from an int 10 in JSON.
  EXPECT_EQ(json["f0"].dump(), "0.1");
  EXPECT_EQ(json["f1"].dump(), "10.0");
  EXPECT_EQ(Files(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, DeletesKeysAndEverything) {
  clay::Preferences prefs(_dir);
  prefs.SetInt("a", 1);
  prefs.SetString("b", "x");
  prefs.SetInt("a", 2);
  prefs.DeleteKey("b");
  prefs.DeleteKey("never there");
  ASSERT_TRUE(prefs.Save());
  {
    clay::Preferences again(_dir);
    EXPECT_EQ(again.GetInt("a"), 2);
    EXPECT_FALSE(again.HasKey("b"));
    again.DeleteAll();
    ASSERT_TRUE(again.Save());
  }
  EXPECT_EQ(clay::Preferences(_dir).Size(), 0u);
  EXPECT_EQ(nlohmann::json::parse(ReadText(File())), nlohmann::json::object());
  // JSON has no way to write NaN, and the byte c3 opens a two-byte UTF-8 sequence that "(" cannot
  // finish. Both are refused when set, before any save.
  EXPECT_THROW(prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(prefs.SetString("bad", "\xc3("), std::invalid_argument);
}

TEST_F(PreferencesTest, SetsADamagedFileAsideAndStartsEmpty) {
  // In order: an empty file, an object cut short, valid JSON that is not an object, bytes that are
  // not UTF-8, and text after the object.
  const std::string damaged[] = {"", "{\"a\": 1", "[1, 2]", "\xff\xfe{}", "{\"a\": 1} trailing"};
  fs::create_directories(_dir);
  for (size_t i = 0; i < std::size(damaged); ++i) {
    WriteText(File(), damaged[i]);
    clay::Preferences prefs(_dir);
    EXPECT_EQ(prefs.Size(), 0u) << damaged[i];
    // Each copy takes the next free number, so earlier ones are not overwritten: "[1, 2]" at index
    // 2 becomes damaged-3. The original is moved, not copied, which is why it no longer exists
    // below.
    fs::path aside = _dir / ("preferences.json.damaged-" + std::to_string(i + 1));
    EXPECT_EQ(ReadText(aside), damaged[i]) << "the damaged bytes are kept as they were";
    EXPECT_FALSE(fs::exists(File()));
  }
  EXPECT_NE(_log.find("damaged-3"), std::string::npos) << _log;
  // The set-aside copies stay; a good file beside them loads.
  clay::Preferences prefs(_dir);
  prefs.SetInt("ok", 1);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(clay::Preferences(_dir).GetInt("ok"), 1);
}

TEST_F(PreferencesTest, AKeyItCannotHoldIsLeftOutAndTheRestIsKeptWithACopyOfTheFile) {
  // Each file is a valid object with one value the store has no type for. 4294967296 is 2^32, past
  // int32, and 1e39 is past the largest float, about 3.4e38.
  const std::string values[] = {"[1]", "null", "true", "4294967296", "1e39", "{\"b\": 2}"};
  fs::create_directories(_dir);
  for (size_t i = 0; i < std::size(values); ++i) {
    std::string text = "{\"coins\": 25, \"odd\": " + values[i] + ", \"name\": \"Ann\"}";
    WriteText(File(), text);
    clay::Preferences prefs(_dir);
    EXPECT_EQ(prefs.Size(), 2u) << values[i];
    EXPECT_EQ(prefs.GetInt("coins"), 25) << values[i];
    EXPECT_EQ(prefs.GetString("name"), "Ann") << values[i];
    EXPECT_FALSE(prefs.HasKey("odd"));
    fs::path aside = _dir / ("preferences.json.damaged-" + std::to_string(i + 1));
    EXPECT_EQ(ReadText(aside), text) << "the file as it was is kept beside it";
    EXPECT_EQ(ReadText(File()), text) << "the file itself stays until the next save";
  }
  // A save writes the kept keys only, and the next start reads cleanly: it makes no further copy.
  clay::Preferences prefs(_dir);
  ASSERT_TRUE(prefs.Save());
  clay::Preferences again(_dir);
  EXPECT_EQ(again.GetInt("coins"), 25);
  // The loop made copies 1 to 6 and the load before the save made number 7, so a further copy
  // would be number 8, which is size + 2.
  EXPECT_FALSE(fs::exists(_dir / ("preferences.json.damaged-" + std::to_string(std::size(values) + 2))));
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndTheNewValues) {
  clay::Preferences prefs(_dir);
  prefs.SetInt("coins", 10);
  ASSERT_TRUE(prefs.Save());
  const std::string before = ReadText(File());
  prefs.SetInt("coins", 20);

  // The temporary file cannot be created.
  fs::create_directories(_dir / "preferences.json.tmp");
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(ReadText(File()), before);
  fs::remove(_dir / "preferences.json.tmp");

  // The disk fills part-way through the write.
  size_t budget = 7;
  // Takes 7 bytes in all and then reports a full disk. The first call returns a short count rather
  // than an error, so the save has to go on with the rest and meets ENOSPC there.
  prefs.SetWriteFunction([&](int fd, const void* data, size_t size) -> std::ptrdiff_t {
    if (budget == 0) {
      errno = ENOSPC;
      return -1;
    }
    size_t n = std::min(size, budget);
    budget -= n;
    return ::write(fd, data, n);
  });
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(ReadText(File()), before);
  EXPECT_EQ(Files(), std::vector<std::string>{"preferences.json"});
  EXPECT_NE(_log.find("No space left"), std::string::npos) << _log;
  // A new store reads the old 10 from the disk, while the first one still holds the unsaved 20.
  EXPECT_EQ(clay::Preferences(_dir).GetInt("coins"), 10);

  // Once there is room again the change that stayed in memory lands.
  prefs.SetWriteFunction(
      [](int fd, const void* data, size_t size) { return std::ptrdiff_t(::write(fd, data, size)); });
  EXPECT_EQ(prefs.GetInt("coins"), 20);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(clay::Preferences(_dir).GetInt("coins"), 20);
}

TEST_F(PreferencesTest, AFileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
  {
    clay::Preferences prefs(_dir);
    prefs.SetString("small", "x");
    ASSERT_TRUE(prefs.Save());
  }
  const std::string before = ReadText(File());
  // The limit is set in a child, so this process can still write; writes past it fail with EFBIG.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ would end the child at the limit; ignored, it lets the write return an
    // error that Save can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    clay::Preferences prefs(_dir);
    prefs.SetString("big", std::string(100'000, 'y'));
    // Exit code 0 means that the save failed, as wanted. _exit leaves without running destructors
    // or the rest of the test, so the child does not delete the directory its parent still uses.
    _exit(prefs.Save() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should have failed";
  EXPECT_EQ(ReadText(File()), before);
  EXPECT_FALSE(clay::Preferences(_dir).HasKey("big"));
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheOldOrTheNewContent) {
  // A writer saves in a loop; each save holds a counter and a padding whose size and letter follow it,
  // so any mix of two saves is visible. It is killed at random moments and the store loaded after.
  auto pad = [](int n) { return std::string(50'000 + n % 7 * 10'000, char('a' + n % 26)); };
  {
    clay::Preferences prefs(_dir);
    prefs.SetInt("n", 0);
    prefs.SetString("pad", pad(0));
    ASSERT_TRUE(prefs.Save());
  }
  // A fixed seed repeats the same delays, though where each kill lands still depends on the
  // machine.
  clay::Random::Seed(20240611);
  int last = 0;
  for (int round = 0; round < 20; ++round) {
    int delay = clay::Random::Range(0, 30'000);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      clay::SetTerminalLog(false);
      clay::Preferences prefs(_dir);
      // Goes on from the counter on disk and has no way out: only the kill ends the child, so it
      // never returns into the test.
      for (int n = prefs.GetInt("n") + 1;; ++n) {
        prefs.SetInt("n", n);
        prefs.SetString("pad", pad(n));
        prefs.Save();
      }
    }
    usleep(useconds_t(delay));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    clay::Preferences prefs(_dir);
    ASSERT_TRUE(prefs.HasKey("n")) << "round " << round << ": " << _log;
    int n = prefs.GetInt("n", -1);
    // Equal is allowed, because the kill may come before the round's first save is complete.
    EXPECT_GE(n, last) << "round " << round;
    // The padding is worked out again from the counter: n = 8 gives 60,000 times "i". A counter
    // from one save with padding from another would not match.
    EXPECT_EQ(prefs.GetString("pad"), pad(n)) << "round " << round;
    last = n;
  }
  EXPECT_GT(last, 0) << "the writer never finished a save; the test proved nothing";
  EXPECT_EQ(_log.find("damaged"), std::string::npos) << _log;
  // A kill during a write can leave a temporary file. Only the load has followed the last kill, so
  // no leftover may remain after a load.
  EXPECT_EQ(Files(), std::vector<std::string>{"preferences.json"});
}
