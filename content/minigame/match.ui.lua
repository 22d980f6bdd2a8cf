-- The loading screen's share of the mini-games' art (the opponent search and the match look), a page of
-- its own: the loading screen stands from the launch on, and the mini-games' whole page is not held for it.
local ui = require "kit.ui"
local mg = require "minigame.art"

return ui.atlas {
  density = 2,
  mg.match_parts(),
}
