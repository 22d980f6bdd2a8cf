#pragma once
// The game's back key on international Android channels. The product layer looks this class up by its
// name and installs it; its base handles the double-press exit of build scene 1. Elsewhere the back key
// is the common return to the world map, except where the player already is there or is loading.
#include <boost/describe.hpp>

#include <string>

#include "product/escape/nilo_escape_international.h"

namespace Pantrovia::LittleGame {

class GoogleChannelBack : public Tovaro::Product::NiloEscapeInternationalModuleBase {
 public:
 protected:
  void OnEscape(const std::string& sceneName) override;
};

BOOST_DESCRIBE_STRUCT(GoogleChannelBack, (Tovaro::Product::NiloEscapeInternationalModuleBase), ())

}  // namespace Pantrovia::LittleGame
