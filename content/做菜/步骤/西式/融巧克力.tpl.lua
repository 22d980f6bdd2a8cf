-- Melting chocolate: a steel bowl of chocolate pieces sits over simmering water and the dial runs by
-- itself; holding the bowl melts it faster and stirring turns the pieces; left too long it burns.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

local pieces = {}
for i = 1, 9 do
  local a, r = math.rad(i * 137.5), .008 + .034 * math.sqrt(i / 9)
  pieces[i] = F.prop("块" .. i, "food/chocolate_piece", { at = { r * math.cos(a), (i % 3) * .005, r * math.sin(a) }, rot = { (i % 2) * 15, i * 41, 0 } })
end

return T.template(T.object { "融巧克力", scale = { 1.3, 1.3, 1.3 },
  C.MilkChocolatesControl { Bow = "Pan/Bowl", Chocolates = "Pan/Bowl/Pieces", MilkChocolate = "Pan/Bowl/Melted",
                            MilkChocolateYRange = { .0, .012 }, InteractObj = "Touch" },
  -- The pan stands on the board's top, 2.6 cm up: 2 cm in this frame, drawn 1.3 times life size.
  T.object { "Pan", at = { 0, .02, 0 }, F.prop("Water", "food/water_pan"),
    fx.steam { at = { .07, .05, 0 }, rate = 3, size = { .03, .05 } },
    T.object { "Bowl", at = { 0, .034, 0 }, C.MeshRenderer { mesh = "food/steel_bowl" },
      F.prop("Melted", "food/melted_chocolate", { at = { 0, 0, 0 }, materials = { "food/melted_chocolate" } }),
      T.object { "Pieces", at = { 0, .012, 0 }, pieces } } },
  F.touch("Touch", { at = { 0, .08, 0 }, size = { .36, .14, .3 } }),
})
