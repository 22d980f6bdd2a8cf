#pragma once
// The chosen game's title over the carousel: a picture a game in each language, which turns in about its
// x axis when the middle game changes, on a panel that squashes and springs back.
#include <boost/describe.hpp>

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia::LittleGame {

class TitleControl : public clay::Component {
 public:
  using Sprites = std::vector<std::shared_ptr<const clay::Sprite>>;

  clay::Ref<clay::Transform> Title;
  clay::Ref<clay::Image> TitleImage;
  clay::Ref<clay::Object> TitlePanel;
  /// The titles shown, by game: the language's own once awake.
  Sprites TitleSprites;
  Sprites ArTitleSprites, ZhTitleSprites, ZhtTitleSprites, JaTitleSprites, EnTitleSprites, FrTitleSprites,
      RuTitleSprites, KoTitleSprites, PtTitleSprites, EsTitleSprites, ViTitleSprites, InTitleSprites,
      ThTitleSprites;

  /// The titles of a language code; null for a code without its own.
  const Sprites* SpritesOf(const std::string& language) const;

  void Awake() override;
  void ShowTitle(LittleGameType gameType, float duration);
  void ShowPanelWhileChangeGame(float duration);
  void ShowTitlePanel(bool showAni);
  void Reset();
};

BOOST_DESCRIBE_STRUCT(TitleControl, (clay::Component),
                      (Title, TitlePanel, TitleSprites, ArTitleSprites, ZhTitleSprites, ZhtTitleSprites,
                       JaTitleSprites, EnTitleSprites, FrTitleSprites, RuTitleSprites, KoTitleSprites,
                       PtTitleSprites, EsTitleSprites, ViTitleSprites, InTitleSprites, ThTitleSprites))

}  // namespace Pantrovia::LittleGame
