-- The bar over a station that counts its cooker's uses down: a white plate on which a bar, green with
-- many uses left and red with three or fewer, is cut back to the share still left, a pink stretch showing
-- what the latest use took, and the number of uses left beside it in big figures. A small world canvas
-- turned to the kitchen's camera.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local centre = { .5, .5 }
local function fill(name, sprite, active)
  return W.image(name, "shop/ui/" .. sprite, { 0, .5 }, { 0, 0 }, { 189, 36 },
                 { active = active, pivot = { 0, .5 }, type = "Filled", fillMethod = "Horizontal", fillOrigin = 0 })
end

return T.template(T.object { "使用次数提示",
  C.CookerProgressControl { Image_Green = "Canvas/Fill/Green", Image_Red = "Canvas/Fill/Red", Image_Pink = "Canvas/Fill/Pink",
                            TimeCanUsedText = "Canvas/Count" },
  -- 300 canvas units make 0.3 of a metre.
  T.object { "Canvas", rot = { 0, 180, 0 }, scale = .001,
    C.RectTransform { sizeDelta = { 300, 96 } }, C.Canvas { renderMode = "WorldSpace", sortingOrder = 6 },
    W.image("Back", "shop/ui/card", centre, { 0, 0 }, { 300, 96 }, { type = "Sliced" }),
    W.image("Track", "shop/ui/track", centre, { -38, 0 }, { 200, 44 }, { type = "Sliced" }),
    W.group("Fill", { fill("Pink", "pinkbar", false), fill("Green", "green", true), fill("Red", "red", false) },
            { pos = { -132.5, 0 } }),
    W.text("Count", "0", centre, { 104, 2 }, { 76, 84 }, { fontSize = 68, outline = 5 }),
  },
})
