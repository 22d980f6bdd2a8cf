/*
 * Checks two small helpers of the download kit, the width of a toast strip and the debug window's
 * rolling text.
 */
#include <gtest/gtest.h>

#include "download_fixture.h"
#include "product/game_download/download_tools.h"
#include "product/game_download/nilo_show_toast.h"

namespace Pantrovia::Host::test {
namespace {

namespace Kit = Tovaro::GameDownload;

TEST(NiloShowToast, TheStripIsAsWideAsItsCharacters) {
  // The values fit 23.5 for each Chinese character and 16.5 for each Latin one: "ab日" is 2 * 16.5
  // + 23.5 = 56.5.
  for (auto [text, width] : {std::pair{"ab日", 56.5f}, {"", 0.f}, {"网络没有了", 117.5f}, {"OK!", 49.5f}})
    EXPECT_FLOAT_EQ(Kit::NiloShowToast::WidthOf(text), width) << text;
}

TEST(WindowDebug, KeepsTheLastFiveLinesOnlyWhileSwitchedOn) {
  RegisterTypesOnce();
  clay::Engine::Reset();
  auto* window = Kit::WindowDebug::Ins();
  window->WinDebug("ignored");
  EXPECT_EQ(window->Text(), "");
  Kit::WindowDebug::isCanDebug = true;
  for (int i = 1; i <= 7; ++i) window->WinDebug(std::to_string(i));
  // The switch is static, so it is turned off again for later tests; the text stays readable.
  Kit::WindowDebug::isCanDebug = false;
  EXPECT_EQ(window->Text(), "3\n4\n5\n6\n7\n");
  clay::Engine::Reset();
}

}  // namespace
}  // namespace Pantrovia::Host::test
