-- The Western kitchen on its own: the row of stations on a worktop against a tiled wall, seen by the
-- kitchen camera (along -z, about 1.8 away, a field of 20, pitched 38 degrees), and one dish to cook.
-- The cutting board is the station in the middle of the first view.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

local PITCH, NEAR, ROW = 38, 1.8, 2.3
local TOP = .9  -- the worktop's height
local function back(d) local r = math.rad(PITCH); return d * math.sin(r), d * math.cos(r) end

-- The camera looks along -z, so the row runs towards -x to read left to right on the screen.
local kinds = {
  { "Drink", "饮料机", .8 }, { "Board", "切", 0 }, { "Pot", "煮", -.8 },
  { "IronPlate", "铁板", -1.6 }, { "Fryer", "油炸", -2.4 }, { "Oven", "烤箱", -3.2 },
}

local function station(k, extra)
  local name, kind, x = k[1], k[2], k[3]
  local up, out = back(NEAR)
  return T.object { name, at = { x, TOP, 0 },
    C.BoxCollider { center = { 0, .08, 0 }, size = { .62, .16, .5 } },
    C.CookPlaceBase { CookPlaceCookType = kind, CameraPoint = name .. "/CameraPoint", CookerPoint = name .. "/CookerPoint",
                      VProgressBarPoint = name .. "/VBar", HProgressBarPoint = name .. "/HBar" },
    T.object { "CameraPoint", at = { 0, up + .02, out }, rot = { PITCH, 180, 0 } },
    T.object { "CookerPoint" },
    T.object { "VBar", at = { .31, .1, .06 } },
    T.object { "HBar", at = { 0, .26, .02 } },
    extra or {},
  }
end

local points = {}
for i, k in ipairs(kinds) do
  local up, out = back(ROW)
  points[i] = T.object { "Point" .. i, at = { k[3], TOP + up, out }, rot = { PITCH, 180, 0 } }
end

local firstUp, firstOut = back(ROW)
return T.scene { name = "Kitchen",
  T.object { "Main Camera", at = { 0, TOP + firstUp, firstOut }, rot = { PITCH, 180, 0 }, tag = "MainCamera",
    C.Camera { fieldOfView = 20, nearClip = .2, farClip = 20, background = { .56, .87, .82, 1 } },
    C.PhysicsRaycaster {} },
  -- From the front, upper left: the light comes from (-.45, .82, .42), the side of the camera.
  T.object { "Sun", rot = { 55, 133, 0 }, C.Light {} },
  T.object { "Room",
    T.object { "Worktop", at = { -1.2, 0, 0 }, C.MeshRenderer { mesh = "kitchen/counter", staticShadow = true } },
    T.object { "Wall", at = { -1.2, 0, -.42 }, C.MeshRenderer { mesh = "kitchen/wall", staticShadow = true } },
    T.object { "Pot", at = { -.8, TOP, -.1 }, C.MeshRenderer { mesh = "kitchen/pot", staticShadow = true } },
    T.object { "Knife", at = { .3, TOP + .004, .1 }, rot = { 90, 168, 0 },
      C.MeshRenderer { mesh = "kitchen/knife" } },
  },
  T.object { "Kitchen",
    C.CookAreaDragController { CameraPointsParent = "CameraPoints" },
    C.CookAreaController { CookPlaceList = { "Drink", "Board", "Pot", "IronPlate", "Fryer", "Oven" } },
    T.object { "CameraPoints", points },
    station(kinds[1]),
    station(kinds[2], T.object { "Board", at = { 0, 0, 0 }, C.MeshRenderer { mesh = "kitchen/board" },
                                 C.BoxCollider { center = { 0, .012, 0 }, size = { .44, .025, .29 } } }),
    station(kinds[3]), station(kinds[4]), station(kinds[5]), station(kinds[6]),
  },
  T.object { "CookManager", C.CookManager { RestaurantType = "西式" } },
  T.object { "Canvas", C.RectTransform {}, C.Canvas {}, C.KitchenTryOut { DishName = "汉堡薯条", LineParent = "" } },
}
