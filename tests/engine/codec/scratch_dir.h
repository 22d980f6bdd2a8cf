#pragma once
// A folder of the test's own: the temporary folder is shared by every test process on the machine,
// so the name carries the process id as well as the test's name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace codec_test {

inline std::filesystem::path ScratchDir() {
  auto* info = testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::path(testing::TempDir()) / ("pantrovia_" + std::string(info->test_suite_name()) +
                                                      "_" + info->name() + "_" + std::to_string(::getpid()));
}

}  // namespace codec_test
