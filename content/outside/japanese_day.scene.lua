-- The Japanese restaurant's outside by day (see outside/day_street.lua): the inn at its six star looks in
-- its own town, its growing buildings, the three-star storey drawn in piece by piece, and the four
-- friends who come out to applaud where the menu boards stood.
local T = require "kit.template"
local fx = require "kit.fx"
local day = require "outside.day_street"
local C = T.C

local function burst() return fx.sparkles { name = "Burst", at = { 0, 2.2, .4 }, scale = 2.4, rate = 60, active = false } end
local folder = "outside/japanese/grow/"
local grows = {}
for level = 1, 5 do
  local pieces
  if level == 3 then
    -- The two-star inn stays; the upper storey, the lanterns, the lean-to roof and the pine are drawn in
    -- over it by the manager, each in materials of its own that start out of sight.
    local function piece(n, mesh, materials)
      return T.object { n, C.MeshRenderer { mesh = mesh, materials = materials } }
    end
    local main = {}
    for _, m in ipairs { "banners", "walls", "window1", "window2", "window3", "roof", "rail" } do main[#main + 1] = folder .. m end
    pieces = {
      T.object { "Old", C.MeshRenderer { mesh = "map/japanese2" } },
      piece("Main", folder .. "main3", main),
      piece("Lanterns", folder .. "lanterns", { folder .. "lanterns" }),
      piece("SideRoof", folder .. "side_roof", { folder .. "side_roof" }),
      piece("Tree", folder .. "tree", { folder .. "tree" }),
      burst(),
    }
  else
    pieces = {
      T.object { "Old", C.MeshRenderer { mesh = "map/japanese" .. (level - 1) } },
      T.object { "New", active = false, C.MeshRenderer { mesh = "map/japanese" .. level } },
      burst(),
    }
  end
  local name = "Grow" .. level
  grows[#grows + 1] = T.object { name, scale = 3, active = false,
    C.Animator { controller = folder .. "grow" .. level },
    C.AscendBuildingAnimator { CurrentBuildingAnimator = "Outside/" .. name },
    table.unpack(pieces) }
end

-- The crowd waits under the street and comes up where it applauds; its friends stand on the ground
-- when it does.
local crowdIn, crowdOut = { -1.06, 1.09, .04 }, { -1.06, -1, .04 }
local function stand(x, z) return { x - crowdIn[1], -crowdIn[2], z - crowdIn[3] } end

return day.scene {
  name = "日式餐厅外景", root = "外景", town = "japanese", camera = folder .. "camera", glow = "outside/japanese/inn_glow",
  building = function(level) return "map/japanese" .. level end,
  grows = grows,
  manager = function(fields)
    fields.RestaurantType = "日式"
    fields.ObstacleObjects = { "Outside/Boards/Left", "Outside/Boards/Right" }
    fields.MainMeshrender, fields.RoofLantern = "Outside/Grow3/Main", "Outside/Grow3/Lanterns"
    fields.LeftButtomRoof, fields.LeftTree = "Outside/Grow3/SideRoof", "Outside/Grow3/Tree"
    return C.AscendBuildingManagerJap(fields)
  end,
  extras = {
    T.object { "Boards",
      T.object { "Left", at = { -2.2, 0, 5.6 }, rot = { 0, 15, 0 }, C.MeshRenderer { mesh = "outside/japanese/menu_board", staticShadow = true } },
      T.object { "Right", at = { 2.3, 0, 5.5 }, rot = { 0, -15, 0 }, C.MeshRenderer { mesh = "outside/japanese/menu_board", staticShadow = true } },
    },
  },
  crowd = {
    { "Fox", "cast/fox", stand(-3.2, 5.2), 20 }, { "Bunny", "cast/bunny", stand(-1.9, 6.4), 10 },
    { "Frog", "cast/frog", stand(2, 6.3), -10 }, { "Cat", "cast/cat", stand(3.3, 5.1), -20 },
  },
  crowdAt = crowdOut,
}
