-- The bar over a station that counts its cooker's uses down: green with many left, red with three or
-- fewer, and a pink stretch that shrinks away after a spent use.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "使用次数提示",
  C.CookerProgressControl { GreenBar = "Green", RedBar = "Red", PinkBar = "Pink" },
  T.object { "Back", C.MeshRenderer { mesh = "做菜/use_bar_back", castShadows = false } },
  T.object { "Pink", at = { .106, 0, .009 }, active = false, C.MeshRenderer { mesh = "做菜/use_bar_pink", castShadows = false } },
  T.object { "Green", at = { .106, 0, .011 }, C.MeshRenderer { mesh = "做菜/use_bar_green", castShadows = false } },
  T.object { "Red", at = { .106, 0, .011 }, active = false, C.MeshRenderer { mesh = "做菜/use_bar_red", castShadows = false } },
})
