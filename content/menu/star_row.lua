-- The star row of the first day after a star-up, at the top of the restaurant's screen: five stars, the
-- ones not yet won grey, and the sparkle that lands on the new one. `root` is its path from the
-- template's root.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

return function(root)
  local stars, paths = {}, {}
  for i = 1, 5 do
    stars[#stars + 1] = W.image("Star" .. i, "menu/ui/star", { .5, .5 }, { -180 + (i - 1) * 90, 0 }, { 84, 84 })
    paths[#paths + 1] = root .. "/Row/Star" .. i
  end
  return W.group("StarProgress", {
    W.image("Row", "menu/ui/total", { .5, 1 }, { 0, -70 }, { 500, 110 }, { type = "Sliced", children = {
      table.unpack(stars) } }),
    require("kit.fx").sparkles { name = "Effect", at = { 0, 0, 0 }, scale = 60, rate = 40, active = false },
  }, { fill = true, active = false, components = { C.AscendStarProgressControl { Gameobj = root, Trans = root .. "/Row",
    StarImages = paths, Gray = "menu/grey", StarEffect = root .. "/Effect" } } })
end
