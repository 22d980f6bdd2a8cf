-- Making sushi: four sheets of laver lie on the board and a bowl of rice rolls comes down beside them;
-- each roll dragged onto a sheet lies on it. Then the bowl goes up, a dish of salmon comes down and each
-- slice dragged onto a sheet lies on its rice. A piece dropped anywhere else goes back.
local T = require "kit.template"
local C = T.C
local S = 1.2
local TOP = .026 / S

local function dish(name, mesh, piece, prefix, at, high)
  local pieces, list = {}, {}
  local spots = { { -.02, -.012 }, { .02, -.012 }, { -.02, .014 }, { .02, .014 } }
  for i, p in ipairs(spots) do
    pieces[i] = T.object { prefix .. i, at = { p[1], high, p[2] }, C.MeshRenderer { mesh = piece } }
    list[i] = name .. "/" .. prefix .. i
  end
  return T.object { name, at = at, C.MeshRenderer { mesh = mesh }, C.BoxCollider { center = { 0, .015, 0 }, size = { .13, .04, .13 } },
    C.ShakeHint {}, pieces }, list
end

local rice, riceList = dish("RiceBowl", "food/japanese/dish_white", "food/japanese/rice_roll", "米饭", { -.1, TOP, -.065 }, .006)
local salmon, salmonList = dish("SalmonPlate", "food/japanese/dish_blue", "food/japanese/salmon_slice", "三文鱼", { .1, TOP, -.065 }, .006)

local sheets, colliders = {}, {}
for i = 1, 4 do
  sheets[i] = T.object { "Laver" .. i, at = { -.096 + (i - 1) * .064, TOP, .045 },
    C.MeshRenderer { mesh = "food/japanese/laver" }, C.BoxCollider { center = { 0, .01, 0 }, size = { .056, .03, .04 } } }
  colliders[i] = "Laver" .. i
end

return T.template(T.object { "做寿司", scale = { S, S, S },
  C.MakeSushiControl { RiceBowl = "RiceBowl", SalmonPlate = "SalmonPlate", RiceRollList = riceList, SalmonList = salmonList,
                       _riceShake = "RiceBowl", _salmonShake = "SalmonPlate", LaverCollList = colliders },
  sheets, rice, salmon,
})
