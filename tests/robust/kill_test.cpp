// Killed at seeded moments, between two commands and in the middle of one, the game starts again over the
// same folder with all it had saved and plays on; a game that keeps its progress only in memory is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kill_test.h"
#include "robust/robust_content.h"

using Pantrovia::Robust::KillOptions;
using Pantrovia::Robust::RunKills;

namespace {

/// The driver of this build, beside the test program.
std::string Driver() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pantrovia-drive").string();
}

std::string Failures(const Pantrovia::Robust::KillReport& r) {
  std::string out;
  for (auto& f : r.failures) out += f + "\n";
  return out;
}

TEST(Kill, TheGameStartsAgainWithAllItSavedAndPlaysOn) {
  ASSERT_FALSE(RobustTest::BakedContent().empty()) << "bake first: scripts/build release";
  ASSERT_TRUE(std::filesystem::exists(Driver())) << Driver();
  KillOptions o;
  o.seed = 3;
  o.kills = 5;
  o.maxFrames = 1200;
  o.driverProgram = Driver();
  o.contentDir = RobustTest::BakedContent().string();
  RobustTest::Scratch scratch("kill");
  o.dataDir = scratch.String();
  auto report = RunKills(o);
  EXPECT_TRUE(report.failures.empty()) << Failures(report);
  EXPECT_EQ(report.kills, 5);
  EXPECT_GE(report.midCommandKills, 1);
  EXPECT_LT(report.midCommandKills, 5) << "some kills land between two commands";
  EXPECT_GE(report.finalDay, 1) << "the new save reached the restaurant through its tutorials";
}

TEST(Kill, AGameThatKeepsItsProgressOnlyInMemoryIsCaught) {
  // A stand-in driver that answers every command and shows coins it never writes to its folder.
  RobustTest::Scratch scratch("kill-forgets");
  const auto& dir = scratch.Path();
  auto program = dir / "forgetful-driver";
  std::ofstream(program) << R"(#!/bin/sh
while read -r command rest; do
  case "$command" in
    save) echo '{"ok":true,"frame":1,"scene":"Room","faults":0,"save":{"CoinCount":25}}' ;;
    targets) echo '{"ok":true,"frame":1,"scene":"Room","faults":0,"targets":[{"path":"Room/Button"}]}' ;;
    quit) echo '{"ok":true,"frame":1,"scene":"","faults":0}'; exit 0 ;;
    *) echo '{"ok":true,"frame":2000,"scene":"Room","faults":0}' ;;
  esac
done
)";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  KillOptions o;
  o.kills = 2;
  o.driverProgram = program.string();
  o.contentDir = dir.string();
  o.dataDir = (dir / "data").string();
  auto report = RunKills(o);
  ASSERT_FALSE(report.failures.empty());
  EXPECT_NE(report.failures[0].find("did not load what the folder held: CoinCount"), std::string::npos)
      << Failures(report);
}

}  // namespace
