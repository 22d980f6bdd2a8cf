-- Pouring sake: the cup stands on the tray; the sake pot picked up and held tipped over the cup fills it
-- in portions as the dial runs, and from red on it brims over.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
return T.template(T.object { "倒清酒",
  C.GetSakeControl { Cup = "Cup", OverflowEffect = "Cup/Overflow", LiquidRenderer = "Cup/Sake", PressCount = 20 },
  T.object { "Cup", C.MeshRenderer { mesh = "food/japanese/sake_cup" },
    T.object { "Sake", at = { 0, .008, 0 }, C.MeshRenderer { mesh = "food/japanese/sake_liquid" } },
    fx.steam { name = "Overflow", at = { 0, .03, 0 }, active = false, rate = 24, lifetime = { .4, .7 }, speed = { .05, .12 },
               size = { .006, .012 }, endSize = 1.2, angle = 70, radius = .026, startColor = { .98, .94, .8, .95 },
               endColor = { .98, .94, .8, 0 }, gravity = { 0, -.6, 0 } },
  },
})
