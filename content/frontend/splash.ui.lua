-- The start-up splash's own small page: the game's name as its clay logo. It is kept apart from the
-- front end's large page, so the first frames read little and nothing of it stays once the title is up.
local ui = require "kit.ui"
local art = require "frontend.art"

return ui.atlas {
  density = 1.5,
  art.logo { name = "logo", word = "Pantrovia" },
}
