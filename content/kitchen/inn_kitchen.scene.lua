-- The inn's kitchen on its own, to cook one of its dishes without a restaurant day: the kitchen as the
-- inn's interior places it, seen by the kitchen camera from the row point of its board.
local T = require "kit.template"
local C = T.C
local kitchen = require "kitchen.inn"

local board = kitchen.children[1].children[2].transform
return T.scene { name = "InnKitchen",
  T.object { "Main Camera", at = board.position, rot = board.rotation, tag = "MainCamera",
    C.Camera { fieldOfView = 20, nearClip = .2, farClip = 20, background = { .98, .92, .82, 1 } },
    C.PhysicsRaycaster {} },
  T.object { "Sun", rot = { 55, 133, 0 }, C.Light {} },
  kitchen,
  T.object { "Canvas", C.RectTransform {}, C.Canvas {}, C.KitchenTryOut { DishName = "玉子烧" } },
}
