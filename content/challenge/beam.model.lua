-- A spotlight's beam: a tall soft cone of light, drawn see-through over the stage.
local kit = require "kit"
return kit.model {
  kit.lathe { profile = { { .12, 0 }, { .9, -5 } }, color = 0xfff4b0, emit = 1, segments = 28, material = "challenge/beam" },
  ao = false,
}
