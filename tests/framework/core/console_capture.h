/*
 * Registers a log sink for the lifetime of the object and stores each line with its level, to be
 * searched by level or by substring.
 */
#pragma once
// Collects what reaches the engine console during a test.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

class ConsoleCapture {
 public:
  ConsoleCapture() {
    _sink = clay::AddLogSink([this](clay::LogLevel level, std::string_view text) {
      // The view is copied into a string because its text need not outlive the callback.
      lines.emplace_back(level, std::string(text));
    });
  }
  ~ConsoleCapture() { clay::RemoveLogSink(_sink); }
  // The sink holds this object's address, and a copy would remove the same sink twice.
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  /// The lines at one level.
  std::vector<std::string> At(clay::LogLevel level) const {
    std::vector<std::string> out;
    for (auto& [l, text] : lines)
      if (l == level) out.push_back(text);
    return out;
  }
  bool Contains(std::string_view part) const {
    for (auto& line : lines)
      if (line.second.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::pair<clay::LogLevel, std::string>> lines;

 private:
  int _sink = 0;
};
