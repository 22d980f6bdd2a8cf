-- The dish the customers' try-out serves: a burger on its plate with a drink beside it.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "汉堡薯条",
  C.FinishedDishBase { DishName = "汉堡薯条", Score = 10, DishContainerType = "盘子", IsGetDrink = true, Drink = "Drink" },
  C.MeshRenderer { mesh = "food/burger" },
  T.object { "Drink", at = { .2, 0, -.12 }, C.MeshRenderer { mesh = "food/drink" } },
})
