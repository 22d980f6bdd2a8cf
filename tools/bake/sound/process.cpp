/*
 * Starts a program found through PATH, with no input and its output appended to a log, and waits
 * for its exit status.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Pantrovia::SoundBake {

int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& log) {
  std::vector<char*> argv;
  // The pointers refer to the strings in `args`, which outlive the call.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // Must follow the opening of the log, so that errors go there too.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return 127;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  // 128 stands for a program ended by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace Pantrovia::SoundBake
