-- The Western restaurant's outside by day (see outside/day_street.lua): the diner at its six star looks
-- in the Western town, its growing buildings with the three-star storey, roof, flowers, hedges and
-- trees, and the four friends who come out to applaud.
local T = require "kit.template"
local fx = require "kit.fx"
local G = require "outside.grow"
local day = require "outside.day_street"
local C = T.C

-- The growing building of each level: the old look turning into the new under its state machine; at
-- three stars the storey, the roof, the flowers, the hedges and the trees grow piece by piece.
local grows = {}
local function burst() return fx.sparkles { name = "Burst", at = { 0, 2.2, .4 }, scale = 2.4, rate = 60, active = false } end
for level = 1, 5 do
  local name = "Grow" .. level
  local pieces
  if level == 3 then
    local function piece(n, mesh, at, materials)
      return T.object { n, at = at, C.MeshRenderer { mesh = mesh, materials = materials } }
    end
    local at = G.gardenAt
    pieces = {
      T.object { "Ground", C.MeshRenderer { mesh = "outside/grow/ground3" } },
      T.object { "Upper", at = { 0, 1.47, 0 }, C.MeshRenderer { mesh = "outside/grow/upper3" } },
      piece("RoofTake", "outside/grow/low_roof", nil, { "outside/grow/low_roof" }),
      piece("Roof", "outside/grow/roof3", nil, { "outside/grow/plain", "outside/grow/roof" }),
      piece("Pot1", "outside/grow/flower_pot", at.Pot1),
      piece("Pot2", "outside/grow/flower_pot", at.Pot2),
      piece("Hedges", "outside/grow/hedge", nil, { "outside/grow/hedge" }),
      piece("TreeL", "outside/grow/tree", at.TreeL, { "outside/grow/tree_left" }),
      piece("TreeR", "outside/grow/tree", at.TreeR, { "outside/grow/tree_right" }),
      burst(),
    }
  else
    pieces = {
      T.object { "Old", C.MeshRenderer { mesh = "map/western" .. (level - 1) } },
      T.object { "New", active = false, C.MeshRenderer { mesh = "map/western" .. level } },
      burst(),
      -- Past three stars the garden stands through the change.
      level > 3 and G.garden() or nil,
    }
  end
  grows[#grows + 1] = T.object { name, scale = 3, active = false,
    C.Animator { controller = "outside/grow/grow" .. level },
    C.AscendBuildingAnimator { CurrentBuildingAnimator = "Outside/" .. name },
    table.unpack(pieces) }
end

return day.scene {
  name = "西式餐厅外景白天", root = "外景", town = "western", camera = "outside/grow/camera", glow = "outside/western_glow",
  building = function(level) return "map/western" .. level end,
  extra = function(level) return level >= 3 and G.garden() or nil end,
  grows = grows,
  manager = function(fields)
    fields.RestaurantType = "西式"
    fields.Roof, fields.RoofTake = "Outside/Grow3/Roof", "Outside/Grow3/RoofTake"
    fields.plants_1, fields.plants_2 = { "Outside/Grow3/Pot1", "Outside/Grow3/Pot2" }, { "Outside/Grow3/Hedges" }
    fields.BackTree = { "Outside/Grow3/TreeL", "Outside/Grow3/TreeR" }
    return C.AscendSatrManager(fields)
  end,
  crowd = {
    { "Bear", "cast/bear", { -3.2, 0, 5.2 }, 20 }, { "Bunny", "cast/bunny", { -1.9, 0, 6.4 }, 10 },
    { "Cat", "cast/cat", { 2, 0, 6.3 }, -10 }, { "Dog", "cast/dog", { 3.3, 0, 5.1 }, -20 },
  },
  crowdAt = { 0, -2, 0 },
}
