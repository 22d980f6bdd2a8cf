-- Threading chicken skewers: a dish of chicken slides onto the board beside the skewer; each piece dragged
-- onto the skewer slides on, and the dish of spring onion follows the first; chicken and onion go on in
-- turn, four to a skewer. A full skewer slides away and an empty one comes back. The wrong piece, or one
-- dropped beside the skewer, goes back to its dish.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local S = 1.2
local TOP = .026 / S   -- the board's top, in the step's scaled frame

local function dish(name, mesh, piece, prefix, at)
  local pieces, list = {}, {}
  local spots = { { -.018, -.012 }, { .018, -.014 }, { -.012, .016 }, { .016, .014 } }
  for i, p in ipairs(spots) do
    pieces[i] = T.object { prefix .. i, at = { p[1], .014, p[2] }, rot = { 0, i * 40, 0 }, C.MeshRenderer { mesh = piece } }
    list[i] = name .. "/" .. prefix .. i
  end
  return T.object { name, at = at, C.MeshRenderer { mesh = mesh }, C.BoxCollider { center = { 0, .015, 0 }, size = { .13, .04, .13 } },
    C.ShakeHint {}, fx.sparkles { name = "Mark", at = { 0, .04, 0 }, radius = .05, rate = 5 }, pieces }, list
end

local chicken, chickenList = dish("ChickenPlate", "food/japanese/dish_white", "food/japanese/chicken_piece", "鸡肉", { -.095, TOP, -.06 })
local onion, onionList = dish("OnionPlate", "food/japanese/dish_blue", "food/japanese/onion_piece", "葱", { .095, TOP, -.06 })

local places = {}
for i = 1, 4 do places[i] = T.object { "Place" .. i, at = { -.06 + (i - 1) * .03, 0, 0 } } end

return T.template(T.object { "串鸡肉串", scale = { S, S, S },
  C.SkewerControl { ChickenPlate = "ChickenPlate", GreenChineseOnionPlate = "OnionPlate", ChickenList = chickenList,
                    GreenChineseOnionList = onionList, _chickenShake = "ChickenPlate", _onionShake = "OnionPlate",
                    Skewer = "Skewer", FoodStartPoint = "Skewer/Food", FoodPosParent = "Skewer/Places", HitTargetColl = "Skewer",
                    ChickenHint = "ChickenPlate/Mark", GreenChineseOnionHint = "OnionPlate/Mark" },
  T.object { "Skewer", at = { .015, TOP + .013, .05 },
    C.MeshRenderer { mesh = "food/japanese/skewer_stick" }, C.BoxCollider { size = { .19, .05, .07 } },
    T.object { "Food" }, T.object { "Places", places } },
  chicken, onion,
})
