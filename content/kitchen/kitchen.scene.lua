-- The Western kitchen on its own, to cook one dish without a restaurant day: the kitchen as the interior
-- places it, seen by the kitchen camera (along -z, a field of 20, pitched 38 degrees), and the dish's
-- step line on a screen canvas.
local T = require "kit.template"
local C = T.C
local kitchen = require "kitchen.western"

-- The camera starts at the row point of the cutting board.
local board = kitchen.children[1].children[2].transform
return T.scene { name = "Kitchen",
  T.object { "Main Camera", at = board.position, rot = board.rotation, tag = "MainCamera",
    C.Camera { fieldOfView = 20, nearClip = .2, farClip = 20, background = { .56, .87, .82, 1 } },
    C.PhysicsRaycaster {} },
  -- From the front, upper left: the light comes from (-.45, .82, .42), the side of the camera.
  T.object { "Sun", rot = { 55, 133, 0 }, C.Light {} },
  kitchen,
  T.object { "Canvas", C.RectTransform {}, C.Canvas {}, C.KitchenTryOut { DishName = "汉堡薯条" } },
}
