-- The glowing ring on the floor under the chef the player picked.
local kit = require "kit"
return kit.model {
  kit.lathe { profile = { { .3, 0 }, { .42, 0, .01 }, { .42, .02, .01 }, { .3, .02 } }, color = "yellow", segments = 36,
              emit = .6 },
  quality = .6,
}
