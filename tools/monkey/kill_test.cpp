#include "kill_test.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/assets/preferences.h"
#include "game/foundation/storage/storage_data_tool.h"

namespace Pantrovia::Robust {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

/// The driver as a child process, spoken to one line at a time over two pipes.
class Child {
 public:
  ~Child() { Kill(); }

  bool Start(const std::vector<std::string>& args, std::string& error) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
      error = "no pipe for the driver";
      return false;
    }
    _pid = ::fork();
    if (_pid < 0) {
      error = "cannot start the driver (fork failed)";
      return false;
    }
    if (_pid == 0) {
      ::dup2(toChild[0], 0);
      ::dup2(fromChild[1], 1);
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    _in = toChild[1];
    _out = fromChild[0];
    return true;
  }

  bool Send(const std::string& line) {
    std::string text = line + "\n";
    return ::write(_in, text.data(), text.size()) == ssize_t(text.size());
  }

  /// The next answer, or nothing when the driver closed its end or took longer than `seconds`.
  std::optional<json> Read(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      if (auto nl = _buffer.find('\n'); nl != std::string::npos) {
        std::string line = _buffer.substr(0, nl);
        _buffer.erase(0, nl + 1);
        json answer = json::parse(line, nullptr, false);
        if (answer.is_discarded()) continue;
        return answer;
      }
      auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd p{_out, POLLIN, 0};
      if (::poll(&p, 1, int(left.count())) <= 0) continue;
      char chunk[65536];
      ssize_t n = ::read(_out, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      _buffer.append(chunk, size_t(n));
    }
  }

  void Kill() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    Reap();
  }

  /// Waits for a child that was asked to quit; kills it when it does not within `seconds`.
  void Finish(double seconds) {
    for (int i = 0; i < int(seconds * 20) && _pid > 0; ++i) {
      int status = 0;
      if (::waitpid(_pid, &status, WNOHANG) == _pid) {
        _pid = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Kill();
  }

 private:
  void Reap() {
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
    if (_in >= 0) ::close(_in);
    if (_out >= 0) ::close(_out);
    _in = _out = -1;
  }

  pid_t _pid = -1;
  int _in = -1, _out = -1;
  std::string _buffer;
};

int DayOf(const json& save) {
  auto it = save.find("WesternRestaurantData");
  if (it == save.end() || !it->is_string()) return 0;
  json record = json::parse(it->get<std::string>(), nullptr, false);
  return record.is_object() ? record.value("DayCount", 0) : 0;
}

int LevelOf(const json& save) {
  auto it = save.find("WesternRestaurantData");
  if (it == save.end() || !it->is_string()) return 0;
  json record = json::parse(it->get<std::string>(), nullptr, false);
  return record.is_object() ? record.value("RestaurantLevel", 0) : 0;
}

bool LessonsRunning(const json& save) {
  auto it = save.find("RestaurantProgressGuidData");
  if (it == save.end() || !it->is_string()) return true;
  json record = json::parse(it->get<std::string>(), nullptr, false);
  return !record.is_object() || record.value("IsInProgressGuid", true);
}

/// Keys whose values differ between two saves, for a failure's text; with `values`, each side's value.
std::string Differences(const json& a, const json& b, bool values = false) {
  std::string out;
  auto shown = [&](const json& side, const std::string& key) {
    return side.contains(key) ? side[key].dump().substr(0, 300) : std::string("(none)");
  };
  auto add = [&](const std::string& key) {
    out += (out.empty() ? "" : ", ") + key;
    if (values) out += " (" + shown(a, key) + " against " + shown(b, key) + ")";
  };
  for (auto& [key, value] : a.items())
    if (!b.contains(key) || b[key] != value) add(key);
  for (auto& [key, value] : b.items())
    if (!a.contains(key)) add(key);
  return out;
}

std::vector<std::string> DamagedFiles(const std::string& dataDir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dataDir, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->path().filename().string().find(".damaged") != std::string::npos)
      out.push_back(fs::relative(it->path(), dataDir).string());
  return out;
}

}  // namespace

std::string SaveOnDisk(const std::string& dataDir, std::string& error) {
  using Pantrovia::Data::StorageData::StorageDataTool;
  fs::path file = fs::path(dataDir) / clay::Preferences::kFileName;
  if (!fs::exists(file)) return "{}";
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  json prefs = json::parse(text.str(), nullptr, false);
  if (!prefs.is_object()) {
    error = fmt::format("{} is not a JSON object", file.string());
    return "{}";
  }
  auto it = prefs.find(std::string(StorageDataTool::kStorageName));
  if (it == prefs.end()) return "{}";
  if (!it->is_string()) {
    error = "the stored progress is not text";
    return "{}";
  }
  try {
    auto stored = StorageDataTool::Decode(it->get<std::string>());
    return json::parse(StorageDataTool::RenderJson(*stored)).dump();
  } catch (const std::exception& e) {
    error = fmt::format("the stored progress does not read: {}", e.what());
    return "{}";
  }
}

bool InLessons(const std::string& saveJson) {
  json save = json::parse(saveJson, nullptr, false);
  return LessonsRunning(save.is_object() ? save : json::object());
}

std::string KillReport::ToJson() const {
  json j;
  j["kills"] = kills;
  j["mid_command_kills"] = midCommandKills;
  j["frames_played"] = framesPlayed;
  j["lesson_kills"] = lessonKills;
  j["long_plays"] = longPlays;
  j["failures"] = failures;
  j["scenes_killed_in"] = scenesKilledIn;
  j["final_day"] = finalDay;
  j["final_scene"] = finalScene;
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

KillReport RunKills(const KillOptions& options) {
  KillReport report;
  std::mt19937_64 random(options.seed);
  auto roll = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  auto fail = [&](int run, const std::string& text) {
    report.failures.push_back(fmt::format("run {}: {}", run, text));
    if (options.progress) options.progress(report.failures.back());
  };
  fs::remove_all(options.dataDir);
  fs::create_directories(options.dataDir);

  json saved = json::object();            // the progress the last answer saw stored
  bool killedBetween = true;              // the last kill came between two commands
  std::pair<int, int> lastStart{-1, -1};  // the day and stars the last run started from
  int sameLessonDay = 0;                  // runs in a row that started in that same lesson day
  for (int run = 0; run <= options.kills; ++run) {
    bool last = run == options.kills;
    // What the folder holds now, read before the game touches it.
    std::string error;
    json onDisk = json::parse(SaveOnDisk(options.dataDir, error));
    if (!error.empty()) fail(run, "after the kill " + error);
    if (killedBetween && onDisk != saved)
      fail(run,
           "the folder lacks what the last answer had saved: " + Differences(saved, onDisk, options.verbose));
    if (!killedBetween) {
      // Killed in the middle of a command: the folder holds the progress from before it or later.
      for (auto& [key, value] : saved.items())
        if (!onDisk.contains(key)) fail(run, "the kill lost the saved " + key);
      if (DayOf(onDisk) < DayOf(saved) || LevelOf(onDisk) < LevelOf(saved))
        fail(run,
             fmt::format("the kill took the restaurant back from day {} to {}", DayOf(saved), DayOf(onDisk)));
    }

    Child child;
    std::vector<std::string> args = {options.driverProgram,
                                     "--data-dir",
                                     options.dataDir,
                                     "--content",
                                     options.contentDir,
                                     "--seed",
                                     std::to_string(options.seed + uint64_t(run))};
    if (options.draft) args.push_back("--draft");
    if (!child.Start(args, error)) {
      fail(run, error);
      break;
    }
    auto ask = [&](const std::string& line) -> std::optional<json> {
      if (!child.Send(line)) return std::nullopt;
      auto answer = child.Read(options.answerSeconds);
      if (!answer) fail(run, fmt::format("no answer to '{}': the game died or hung", line));
      return answer;
    };
    auto loaded = ask("save");
    if (!loaded) break;
    if ((*loaded)["save"] != onDisk)
      fail(run, "the game did not load what the folder held: " +
                    Differences(onDisk, (*loaded)["save"], options.verbose));
    for (auto& name : DamagedFiles(options.dataDir)) fail(run, "the game set aside " + name);
    saved = (*loaded)["save"];

    // A lesson day restarted begins again from its menu and outlasts the plays between two kills: after
    // two runs that went back to the same one, a run first plays it through.
    std::pair<int, int> start{DayOf(saved), LevelOf(saved)};
    sameLessonDay = LessonsRunning(saved) && start == lastStart ? sameLessonDay + 1 : 0;
    lastStart = start;
    bool longPlay = !last && options.lessonFrames > 0 && sameLessonDay >= 2;
    if (longPlay) {
      sameLessonDay = 0;
      ++report.longPlays;
      if (options.progress)
        options.progress(fmt::format("run {} plays {} frames first: the lesson day of day {} again", run,
                                     options.lessonFrames, start.first));
    }

    // Play on: the built-in player takes the save onward, through its tutorials.
    int commands = (last ? 3 : roll(1, options.maxCommands)) + (longPlay ? 1 : 0);
    bool midCommand = !last && chance(options.midCommandShare);
    bool reachable = false;
    std::string scene;
    bool alive = true;
    for (int c = 0; c < commands && alive; ++c) {
      // The player stops at each change of scene; it plays on until the frames are played.
      int frames = longPlay && c == 0 ? options.lessonFrames : roll(60, options.maxFrames);
      int64_t start = -1, now = 0;
      for (int plays = 0; plays < 64 && (start < 0 || now - start < frames); ++plays) {
        auto a = ask(fmt::format("play {}", start < 0 ? frames : frames - (now - start)));
        if (!(alive = bool(a))) break;
        if (!(*a)["ok"].get<bool>()) {
          fail(run, "play refused: " + a->dump());
          break;
        }
        if ((*a)["faults"].get<int>() > 0) {
          fail(run, fmt::format("a caught fault in '{}'", (*a)["scene"].get<std::string>()));
          break;
        }
        scene = (*a)["scene"].get<std::string>();
        if (start < 0) start = now = (*a)["frame"].get<int64_t>() - 1;
        report.framesPlayed += (*a)["frame"].get<int64_t>() - now;
        now = (*a)["frame"].get<int64_t>();
      }
      if (!alive) break;
      auto t = ask("targets");
      if (!(alive = bool(t))) break;
      reachable |= !(*t)["targets"].empty();
      auto s = ask("save");
      if (!(alive = bool(s))) break;
      saved = (*s)["save"];
    }
    if (!alive) break;
    // A talk or a camera move may hold the touches a while (serving a table holds them for about twelve
    // seconds while the guests are shown eating); something comes within thirty seconds.
    for (int wait = 0; wait < 30 && !reachable && alive; ++wait) {
      auto t = ask("step 60");
      if ((alive = bool(t))) t = ask("targets");
      alive = bool(t);
      if (!alive) break;
      reachable = !(*t)["targets"].empty();
      scene = (*t)["scene"].get<std::string>();
    }
    if (!alive) break;
    // The wait played on: what it saved is what the folder must hold after the kill.
    if (auto s = ask("save"))
      saved = (*s)["save"];
    else
      break;
    if (!reachable) fail(run, fmt::format("nothing to touch after the restart, in '{}'", scene));
    if (last) {
      report.finalDay = DayOf(saved);
      report.finalScene = scene;
      child.Send("quit");
      child.Finish(10);
      break;
    }
    if (midCommand) {
      // A long play, killed a little while into it: some runs die in a frame, some in a save.
      child.Send(fmt::format("play {}", options.maxFrames * 2));
      std::this_thread::sleep_for(std::chrono::milliseconds(roll(0, 1500)));
      ++report.midCommandKills;
    }
    killedBetween = !midCommand;
    child.Kill();
    ++report.kills;
    if (LessonsRunning(saved)) ++report.lessonKills;
    report.scenesKilledIn.push_back(scene);
    if (options.progress)
      options.progress(fmt::format("kill {} in '{}'{}, day {}{}", report.kills, scene,
                                   midCommand ? " in the middle of a command" : "", DayOf(saved),
                                   LessonsRunning(saved) ? " (lessons)" : ""));
  }
  return report;
}

}  // namespace Pantrovia::Robust
