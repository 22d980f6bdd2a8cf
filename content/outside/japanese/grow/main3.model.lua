-- The inn's upper storey as the three-star growth draws it, one material a piece in the order the
-- manager moves them: the banners (0), the walls (1), the three windows (2 to 4), the roof (5) and the
-- rail (6). Each stands where the whole inn has it, over the two-star inn.
local kit = require "kit"
local inn = require("map.building").japanese
local m = "outside/japanese/grow/"
return kit.model {
  inn(3, "banners", m .. "banners"), inn(3, "walls", m .. "walls"),
  inn(3, "window1", m .. "window1"), inn(3, "window2", m .. "window2"), inn(3, "window3", m .. "window3"),
  inn(3, "roof", m .. "roof"), inn(3, "rail", m .. "rail"),
  quality = .5,
}
