-- Blending mashed potato: one downward swipe starts the blender; the potato spins and turns to purée
-- while the bar runs by itself, and Done stops it.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

-- Boiled potato chunks piled on the blade, filling the jug's foot (the potato's units are the jug's).
local chunks = {}
for i = 1, 12 do
  local a, r = math.rad(i * 137.5), .008 + .026 * math.sqrt(i / 12)
  chunks[i] = F.prop("块" .. i, "food/boiled_chunk", { at = { r * math.cos(a), -.004 + (i % 3) * .013 + (12 - i) * .001, r * math.sin(a) },
                                                       rot = { i * 13, i * 51, i * 29 } })
end

return T.template(T.object { "打土豆泥",
  C.StirPotatoControl { Blade = "Blender/Jar/Blade", PotatoParent = "Blender/Jar/Inside/Potato", MashedPotato = "Blender/Jar/Inside/Rise/Mash",
                        GestureHintWorldPoint = "Blender/Hint", StirEffect = "Blender/Jar/Spray" },
  -- The swipe is taken on the step itself: the box covers the blender. The blender stands on the
  -- board's front half, so its tall jar stays below the step line.
  C.BoxCollider { center = { 0, .13, .07 }, size = { .3, .26, .2 }, isTrigger = true },
  T.object { "Blender", at = { 0, .026, .07 },
    F.prop("Base", "food/blender_base"),
    T.object { "Jar", C.MeshRenderer { mesh = "food/blender_jar", materials = { "food/glass" } },
      F.prop("Blade", "food/blade", { at = { 0, .072, 0 } }),
      T.object { "Inside", at = { 0, .07, 0 }, scale = { .4, .4, .4 },
        T.object { "Potato", scale = { 2.5, 2.5, 2.5 }, chunks },
        -- The purée rises from the blade to the jar's bottom as it grows to a mound that fills the jar (the
        -- step moves the mash up by .1 and grows it to its own size; its shape, in the jug's units, whirls round the blade).
        T.object { "Rise", at = { 0, -.1, 0 },
          T.object { "Mash", F.prop("Shape", "food/blender_mash", { scale = 2.5 }) } } },
      F.prop("Lid", "food/blender_lid"),
      fx.splash { name = "Spray", at = { 0, .1, 0 }, play = false, loop = true, rate = 14, bursts = {},
                  startColor = F.rgb(0xfff0b0, .9), endColor = F.rgb(0xfff0b0, 0), speed = { .05, .12 }, size = { .005, .01 },
                  gravity = { 0, -1, 0 }, radius = .03 } },
    T.object { "Hint", at = { 0, .2, 0 } } },
})
