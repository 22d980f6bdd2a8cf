-- Mashing potato by hand: stirring round the bowl clockwise turns the boiled chunks into smooth mash.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

local chunks = {}
for i = 1, 9 do
  local a, r = math.rad(i * 137.5), .01 + .038 * math.sqrt(i / 9)
  chunks[i] = F.prop("块" .. i, "food/potato_chunk", { at = { r * math.cos(a), (i % 3) * .004, r * math.sin(a) }, rot = { i * 11, i * 47, 0 },
                                                     materials = { "food/mash_fade" } })
end

return T.template(T.object { "拌土豆泥", scale = { 1.3, 1.3, 1.3 },
  C.MixMashedPotatoControl { InteractObj = "Touch", MixParent = "Bowl/Contents", BeforeMixParent = "Bowl/Contents/Chunks",
                             AfterMixParent = "Bowl/Contents/Mash" },
  -- The bowl stands on the board's top, 2.6 cm up: 2 cm in this frame, drawn 1.3 times life size.
  T.object { "Bowl", at = { 0, .02, 0 }, C.MeshRenderer { mesh = "food/bowl" },
    T.object { "Contents", at = { 0, .01, 0 },
      T.object { "Chunks", chunks },
      -- The mash stands a little up in the bowl, so its widest is at the bowl's wall and none of it shows
      -- through the bowl's foot; it swells from a low layer to this mound as it is stirred.
      T.object { "Mash", at = { 0, .018, 0 }, F.prop("泥", "food/mash", { materials = { "food/mash_fade" } }) } } },
  F.touch("Touch", { at = { 0, .06, 0 }, size = { .36, .12, .3 } }),
})
