// An atlas stays cached while a screen still shows one of its sprites (or holds its page), so loading the
// sprite again shares the page in memory instead of decoding and keeping a second copy of it; once
// nothing of it is held, sweeping unused assets lets it go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/render/png.h"
#include "engine/ui/sprite.h"

namespace clay {
namespace {

class SpriteAtlasCache : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("pantrovia-atlas-cache-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "ui");
    std::vector<uint8_t> rgba(4 * 2 * 4, 255);
    render::WritePng((root / "ui" / "page.png").string(), rgba, 4, 2);
    std::ofstream(root / "ui" / "icons.atlas") << R"({"image":"page.png","width":4,"height":2,"sprites":[
      {"name":"star","rect":[0,0,2,2]},{"name":"coin","rect":[2,0,2,2]}]})";
    Resources::Reset();
    Resources::SetBuiltinRoot(root);
    RegisterSpriteAtlasLoader();
  }
  void TearDown() override {
    Resources::Reset();
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
};

TEST_F(SpriteAtlasCache, KeptWhileASpriteOrThePageIsHeldAndFreedAfter) {
  struct Case {
    const char* what;
    bool holdSprite, holdPage, staysCached;
  };
  for (const Case& c :
       {Case{"a sprite still shown", true, false, true}, Case{"the page still drawn", false, true, true},
        Case{"nothing held", false, false, false}}) {
    SCOPED_TRACE(c.what);
    auto star = LoadSprite("ui/icons/star");
    ASSERT_TRUE(star && star->page);
    std::weak_ptr<TexturePage> page = star->page;
    std::shared_ptr<const Sprite> heldSprite = c.holdSprite ? star : nullptr;
    std::shared_ptr<TexturePage> heldPage = c.holdPage ? star->page : nullptr;
    star.reset();
    Resources::UnloadUnusedAssets();
    auto coin = LoadSprite("ui/icons/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->page == page.lock(), c.staysCached);
    coin.reset();
    heldSprite.reset();
    heldPage.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(page.expired()) << "released with its last sprite";
  }
}

TEST_F(SpriteAtlasCache, ForgettingAllForANewDeviceLoadsTheAtlasAfreshThoughASpriteIsHeld) {
  // A table that outlives one game keeps a sprite; the next game, on a new device, must not draw with the
  // old page's handle, which the new device may have given to another picture.
  auto kept = LoadSprite("ui/icons/star");
  ASSERT_TRUE(kept && kept->page);
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(LoadSprite("ui/icons/coin")->page, kept->page) << "a sweep keeps the shown atlas";
  Resources::ForgetAll();
  auto fresh = LoadSprite("ui/icons/coin");
  ASSERT_TRUE(fresh && fresh->page);
  EXPECT_NE(fresh->page, kept->page) << "read again from its file";
}

}  // namespace
}  // namespace clay
