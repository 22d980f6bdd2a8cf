-- The Western restaurant's interior: the dining room where a day is run, from the opening talk through the
-- service to the settlement, and the kitchen placed out of its sight. The day controller makes the UI
-- shell, the chef's points, the table and ornament slots and the customer flow from their templates at
-- set-up; the tables themselves are the table-and-chair sets the decoration lays out on the seats.
local T = require "kit.template"
local fx = require "kit.fx"
local P = require "restaurant.poses"
local L = require "restaurant.layout"
local O = require "restaurant.opening"
local C = T.C

local K = L.K
local CAM = "Main Camera"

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
local okKitchen, kitchen = pcall(require, "kitchen.western")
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
  p._backgroundColor = { 1, .9, .8, 1 }
end

local door = L.door
-- The restaurant waits inactive beside the two openings; the root's OpenManager shows it at once, or,
-- on a first visit, the opening of the saved chef, whose end loads the interior again.
local restaurant = T.object { "Restaurant", active = false,
    T.object { CAM, at = { 3.75, 6.29, -11.35 }, rot = { 25.3, -18.5, 0 }, tag = "MainCamera",
      C.Camera { fieldOfView = 22, nearClip = .3, farClip = 60, background = { 1, .9, .8, 1 } },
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

    T.object { "Room",
      piece("Shell", "room/shell", 0, 0, 0, { shadows = false }),
      T.object { "Door", at = { L.left, 0, 0 }, rot = { 0, 90, 0 }, scale = 1.15 * K,
        C.MeshRenderer { mesh = "room/door_frame", staticShadow = true },
        C.Animator { controller = "restaurant/door/door" },
        T.object { "Leaf", at = { -.53, 0, 0 }, C.MeshRenderer { mesh = "room/door_leaf" } } },
      piece("Window", "room/window", -2.3, 1, 3, { ry = 180 }),
      piece("Hatch", "room/hatch", 1.35, -.12, 3, { ry = 180 }),
      piece("Counter", "room/counter", 1.35, 0, 1.62, { ry = 180 }),
      piece("Clock", "room/clock", -.84, 1.8, 3 - .02, { ry = 180, s = .9 }),
      piece("Bunting", "room/bunting", L.left / K, 2.15, 1.5, { ry = 90 }),
      piece("Plant", "room/plant", 3.75, 0, 2.3, { ry = -50, s = 1.2 }),
      -- The front plant stands clear of the chairs of the table by the door, so a guest can walk round to
      -- each of them.
      piece("Plant2", "room/plant", -3.85, 0, -3.7, { ry = -80 }),
      -- What agents walk on and around: the floor inside the walls, a porch outside the door, the counter
      -- and the plants.
      T.object { "Floor", at = { 1.2 * K, -.05, -1.2 * K }, C.BoxCollider { size = { 10.9 * K, .1, 8.3 * K } } },
      T.object { "Porch", at = { L.left - .9, -.05, 0 }, C.BoxCollider { size = { 2.2, .1, 1.1 } } },
      T.object { "CounterBlock", at = { 1.35 * K, .4, 1.62 * K }, C.BoxCollider { size = { 3.4 * K, .8, 1 * K } } },
      T.object { "PlantBlock", at = { 3.75 * K, .3, 2.3 * K }, C.BoxCollider { size = { .6, .6, .6 } } },
      T.object { "PlantBlock2", at = { -3.85 * K, .3, -3.7 * K }, C.BoxCollider { size = { .5, .6, .5 } } },
      -- The tables stand on fixed seats, so the walkable floor goes round them from the start.
      (function()
        local blocks = {}
        for i, seat in ipairs(L.seats) do
          blocks[i] = T.object { "TableBlock" .. i, at = { seat[1], .25, seat[2] }, C.BoxCollider { size = { .9, .5, .9 } } }
        end
        return blocks
      end)(),
      T.object { "Bell", at = { L.counter[1] + .55, .82, L.counter[3] - .25 } },
      -- The star medal hangs low enough on the wall that its ribbon stays clear of the top right corner's
      -- button in the dining room's, the settlement's and the editor's views, above the plant's leaves.
      T.object { "Medal", at = { 2.95, 1.6, L.back - .04 }, active = false },
      -- The doorway's trigger lies on the layer taps ignore, so it never takes a touch meant for what
      -- stands behind it.
      T.object { "Entrance", at = door, layer = 2, C.BoxCollider { isTrigger = true, center = { 0, .6, 0 }, size = { .5, 1.2, 1.1 } },
        C.SceneDoorControl {} },
    },

    T.object { "Dressing",
      C.DecorateSceneManager { RestaurantType = "西式", MedalPoint = "Room/Medal", DoorAnima = "Room/Door",
        FloorDragEffect = "Dressing/FloorDrag", FloorSuccessEffect = "Dressing/FloorDone",
        WallDragEffect = "Dressing/WallDrag", WallSuccessEffect = "Dressing/WallDone",
        CompleteDecorateEffect = "Dressing/Complete",
        FloorMeshrender = "Room/Shell", WallMeshrender = { "Room/Shell" },
        FloorTexture2Ds = (function() local t = {} for i = 1, 5 do t[i] = "餐厅装饰/西式/地板/地板" .. i end return t end)(),
        WallTexture2Ds = (function() local t = {} for i = 1, 5 do t[i] = "餐厅装饰/西式/墙纸/墙纸" .. i end return t end)() },
      require("餐厅装饰.effects")(L) },

    T.object { "Day",
      C.RestaurantManager {
        RestaurantType = "西式", RestaurantUIObj = "restaurant/餐厅界面", CharacterPosObj = "restaurant/角色站位",
        DecoratePosObj = "restaurant/桌椅位置", OrderCustomerManagerObj = "restaurant/客人流程",
        CleanManagerObj = "清洁/清洁管理" } },

    T.object { "CommonUI", C.RectTransform {},
      C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, sortingOrder = 20 },
      C.RestaurantCommonUIManager { UICamera = "UICamera", PauseControl = "CommonUI/Pause" },
      require("restaurant.pause").corner("CommonUI/Pause", "Pause") },
    require("restaurant.pause").panel("Pause"),
}

local ROOT = "西式餐厅内景"
return T.scene {
  name = "西式餐厅内景",
  nav = { floor = { ROOT .. "/Restaurant/Room/Floor", ROOT .. "/Restaurant/Room/Porch" }, agentRadius = .2 },

  T.object { ROOT,
    C.OpenManager { OpenObject = "Boy", OpenObjectGirl = "Girl", OpenControl = "", RestaurantObject = "Restaurant" },
    C.OpenContontrol { CharacterControl = "Boy/Walk/Chef", GirlCharacterControl = "Girl/Walk/Chef" },
    O.within(restaurant),
    O.setup("Boy", "boy", 1),
    O.setup("Girl", "girl", -1),
  },

  kitchenObject,

  -- The guests the day brings in and their bubbles, chosen in code as they come: read behind the loading
  -- screen with the room and kept all day, so the frame the first guests walk in only places them.
  T.object { "ReadAhead", C.ReadAhead { assets = {
    "客人/客人2女", "客人/客人4女", "客人/客人5男", "客人/客人6女", "客人/客人7男", "客人/客人9男",
    "气泡/表情气泡", "气泡/点单气泡" } } },
}
