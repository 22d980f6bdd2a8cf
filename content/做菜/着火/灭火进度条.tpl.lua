-- The fire-out bar over a burning station: the fire left drains as the extinguisher sprays it, with a
-- flame badge at its end.
local T = require "kit.template"
local C = T.C

return T.template(T.object { "灭火进度条",
  C.FireProgressBar { GreenBar = "Bar/Fill", ProgressBarObj = "Bar", PutOutDuratin = 3, As = "Sound" },
  T.object { "Sound", C.AudioSource { playOnAwake = false } },
  T.object { "Bar", at = { 0, .34, 0 }, C.ModleLookAtCamera { IntAxial = "Y轴" },
    T.object { "Track", C.MeshRenderer { mesh = "做菜/着火/bar_track", castShadows = false } },
    T.object { "Fill", at = { -.11, 0, .006 }, C.MeshRenderer { mesh = "做菜/着火/bar_fill", castShadows = false } },
    T.object { "Badge", at = { -.15, 0, .01 }, C.MeshRenderer { mesh = "做菜/着火/badge", castShadows = false } },
  },
})
