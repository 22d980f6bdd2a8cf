-- A restaurant's interior scene: the dining room where a day is run, from the opening talk through the
-- service to the settlement, and the kitchen placed out of its sight. The day controller makes the UI
-- shell, the chef's points, the table and ornament slots and the customer flow from their templates at
-- set-up; the tables themselves are the table-and-chair sets the decoration lays out on the seats.
--
-- A restaurant gives (restaurant/西式餐厅内景.scene.lua is one):
--   name, type          the scene's name and the restaurant type its day and dressing run for
--   layout              where things stand (restaurant/layout.lua is one): seats, door, counter, pass, kitchen
--   kitchen             the kitchen module's name ("kitchen.western")
--   background          the cameras' clear colour
--   room(piece, L)      the dining room's objects, under "Room" (the door, the medal point "Medal", the
--                       entrance trigger, the floor and the blocks that the nav mesh is cut from)
--   navFloor            the names under "Room" of the floors agents walk on
--   dressing, day       fields of the dressing (DecorateSceneManager) and the day (RestaurantManager) beyond
--                       those every restaurant shares
--   root(restaurant, O) the scene root's components and children around the restaurant object
--   readAhead           assets read behind the loading screen and kept all day
local T = require "kit.template"
local fx = require "kit.fx"
local P = require "restaurant.poses"
local O = require "restaurant.opening"
local C = T.C

local CAM = "Main Camera"

local function merge(a, b)
  local out = {}
  for k, v in pairs(a) do out[k] = v end
  for k, v in pairs(b or {}) do out[k] = v end
  return out
end

return function(R)
local L = R.layout
local K = L.K

local function piece(name, mesh, x, y, z, t)
  t = t or {}
  return T.object { name, at = { x * K, y * K, z * K }, rot = { 0, t.ry or 0, 0 }, scale = (t.s or 1) * K,
                    C.MeshRenderer { mesh = mesh, castShadows = t.shadows ~= false, staticShadow = true } }
end

-- The camera's poses. The dining poses look into the room from its open front-right corner, as the
-- room is drawn; the kitchen poses look along the kitchen row.
-- The service view: the whole room, its guests, the waiter and the counter, from the front-right corner.
local SERVICE = { 25.3, -18.5 }
local ROOM = { -.02, .7, -.13 }  -- where the service view looks, at a seated head's height
local function toward(at, share) return { ROOM[1] + (at[1] - ROOM[1]) * share, .7, ROOM[3] + (at[3] - ROOM[3]) * share } end
-- A table's own view is the service view drawn a little closer and leant towards that table: the
-- waiter, the group and its dishes read large enough, and the rest of the room stays in sight.
local function seatPose(i)
  local s = L.seats[i]
  return P.look("座位" .. i, toward({ s[1], 0, s[2] }, .7), SERVICE, 10.4, 22)
end
-- The star-up's near view frames the new table and the waiter standing at its front-right corner (see
-- the waiter's star-up points) whole, from his shoes to his hat, as he changes into the new clothes.
local function ascendPose(i, near)
  local s = L.seats[i]
  if near then return P.look("座位" .. i .. "升星近", { s[1] + .35, .95, s[2] - .25 }, { 24, -16 }, 7.2, 22) end
  return P.look("座位" .. i .. "升星", { s[1], .7, s[2] }, { 26, -16 }, 9, 22)
end
-- The kitchen module, where its author has made it.
local okKitchen, kitchen = pcall(require, R.kitchen)
local kitchenObject = okKitchen and T.extend(kitchen, { at = L.kitchen }) or nil

-- The kitchen's poses stand where the kitchen's own row point of the board does (so the order's first
-- view is the one its cooking starts from), `dx` along the row.
local kx, ky, kz = L.kitchen[1], L.kitchen[2], L.kitchen[3]
local function kitchenPose(name, dx)
  local r = math.rad(38)
  local at = { 0, 2.3 * math.sin(r), 2.3 * math.cos(r) }
  if okKitchen then at = kitchen.children[1].children[2].transform.position end
  return P.pose(name, { kx + at[1] + (dx or 0), ky + at[2], kz + at[3] }, { 38, 180 }, 20)
end
local poses = {
  P.pose("点菜相机", { 3.75, 6.29, -11.35 }, { 25.3, -18.5 }, 22),
  P.pose("开场镜头", { 3.75, 6.29, -11.35 }, { 25.3, -18.5 }, 22),
  P.pose("客人着火镜头", { 3.4, 6.9, -12.4 }, { 26, -16 }, 24),
  P.look("结算", { L.counter[1] - .1, 1.8, L.counter[3] - .5 }, { 22, -10 }, 8.5, 22),
  P.look("送客镜头", { L.door[1] + .25, .85, L.door[3] - .55 }, { 16, -52 }, 6.6, 22),
  -- The waiter tells the chef the order at the counter; the dishes go out from the pass across the
  -- room, so the serving view keeps the tables in sight.
  P.look("点餐完成说话", { L.pass[1] - .2, .9, L.pass[3] - .6 }, { 18, -14 }, 7.6, 22),
  P.look("上菜", toward(L.pass, .35), SERVICE, 11.6, 22),
  P.look("点餐转身离开", { L.counter[1], 1.1, L.counter[3] + .4 }, { 10, 8 }, 5, 22),
  P.look("普通装饰相机", { .6, .4, -1 }, { 34, -18 }, 13.8, 24),
  P.look("装饰品相机", { .5, .3, -1.5 }, { 24, -14 }, 14, 24),
  -- The served guests line up under the customers' bar shown large, their heads clear of it.
  P.look("客人展示区域", { L.showArea[1] - 1.2, 1.15, L.showArea[3] - .2 }, { 12, -8 }, 8.5, 22),
  -- The cleaning tasks are seen from their own camera points in the back room.
  P.look("清洁工进门", { L.door[1] + 1, .85, L.door[3] }, { 14, -60 }, 6, 22),
  kitchenPose("开始做菜"), kitchenPose("着火结束"), kitchenPose("厨师灭火", 1.2),
}
for i = 1, 6 do poses[#poses + 1] = seatPose(i) end
for i = 2, 6 do
  poses[#poses + 1] = ascendPose(i, false)
  poses[#poses + 1] = ascendPose(i, true)
end
-- Every pose is a snapshot of the main camera; the rig gives the snapshots their camera when it wakes.
for _, p in ipairs(poses) do
  p._camera = nil
  p._backgroundColor = R.background
end

-- The restaurant waits inactive until the root shows it (see `root`).
local restaurant = T.object { "Restaurant", active = false,
    T.object { CAM, at = { 3.75, 6.29, -11.35 }, rot = { 25.3, -18.5, 0 }, tag = "MainCamera",
      C.Camera { fieldOfView = 22, nearClip = .3, farClip = 60, background = R.background },
      C.PhysicsRaycaster {},
      C.ObjectPosition { _list = poses },
      -- The room softens behind the order slips and round the kitchen's worktop (white in the masks).
      C.MaskBlurEffect { enabled = false, DownSampleNum = 2, BlurSpreadSize = 3, BlurIterations = 3, isMask = true },
      C.RestaurantCameraControl { MainCamera = CAM, PropCamera = CAM .. "/PropCamera", MaskPlane = CAM .. "/Mask",
        BlurEffect = CAM, OrderMaskTex = "restaurant/blur/order", CookMaskTex = "restaurant/blur/cook" },
      -- On the decoration editor's ornament tab the room dims behind a veil and this camera draws the
      -- ornaments and their slots' marks (the ornament layer) again over it.
      T.object { "PropCamera",
        C.Camera { enabled = false, fieldOfView = 22, nearClip = .3, farClip = 60, depth = 1, clear = "Depth",
                   cullingMask = 1 << 9 } },
      T.object { "Mask", at = { 0, 0, 3 }, rot = { 0, 180, 0 }, active = false,
        C.MeshRenderer { mesh = "餐厅装饰/mask", materials = { "餐厅装饰/mask" }, castShadows = false,
                         receiveShadows = false } } },
    -- The sun turns to light the back room from its open side while the camera is there for the cleaning.
    T.object { "Sun", rot = { 54.7, -45, 0 }, C.Light {}, C.BackRoomSun { BackRoomAngles = { 55, 150, 0 } } },
    -- The UI camera stands far below the room, where no scene camera looks, so the canvases it draws are
    -- seen by it alone. Half its view is 384 high, so a canvas unit is a unit of its world. It sees well
    -- in front of itself too (an orthographic view may): the star-up's medal, a model shown large and
    -- spinning on the settlement's canvas, comes hundreds of units nearer than the canvas 1 away.
    T.object { "UICamera", at = { 0, -5000, -1 },
      C.Camera { orthographic = true, orthographicSize = 384, nearClip = -600, farClip = 10, depth = 3, clear = "Depth" } },

    T.object { "Room", R.room(piece, L) },

    T.object { "Dressing",
      C.DecorateSceneManager(merge({ RestaurantType = R.type, MedalPoint = "Room/Medal",
        FloorDragEffect = "Dressing/FloorDrag", FloorSuccessEffect = "Dressing/FloorDone",
        WallDragEffect = "Dressing/WallDrag", WallSuccessEffect = "Dressing/WallDone",
        CompleteDecorateEffect = "Dressing/Complete" }, R.dressing)),
      require("餐厅装饰.effects")(L) },

    T.object { "Day", C.RestaurantManager(merge({ RestaurantType = R.type, RestaurantUIObj = "restaurant/餐厅界面",
                                                  CleanManagerObj = "清洁/清洁管理" }, R.day)) },

    T.object { "CommonUI", C.RectTransform {},
      C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, sortingOrder = 20 },
      C.RestaurantCommonUIManager { UICamera = "UICamera", PauseControl = "CommonUI/Pause" },
      require("restaurant.pause").corner("CommonUI/Pause", "Pause") },
    require("restaurant.pause").panel("Pause", true),
}

local ROOT = R.name
return T.scene {
  name = R.name,
  nav = { floor = (function()
    local floors = {}
    for i, f in ipairs(R.navFloor) do floors[i] = ROOT .. "/Restaurant/Room/" .. f end
    return floors
  end)(), agentRadius = .2 },

  T.object { ROOT, R.root(O.within(restaurant), O) },

  kitchenObject,

  -- The guests the day brings in and their bubbles, chosen in code as they come: read behind the loading
  -- screen with the room and kept all day, so the frame the first guests walk in only places them.
  T.object { "ReadAhead", C.ReadAhead { assets = R.readAhead } },
}
end
