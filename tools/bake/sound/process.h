#pragma once
// Runs a program with an argument list (no shell), waiting for it.
#include <filesystem>
#include <string>
#include <vector>

namespace Pantrovia::SoundBake {

/// Returns the exit status (127 when it could not start); output goes to `log`.
int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& log);

}  // namespace Pantrovia::SoundBake
