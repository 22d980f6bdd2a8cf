-- One player's copy of pull radishes: its camera, the meadow and bed, twelve holes, the basket with its
-- five landing points, and its own pools of radishes and bombs (a copy's templates fly to its own basket).
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.拔萝卜.rounds"
local C = T.C

local G = {}

-- The holes, in rows across the bed; the twelfth (the tutorial's) stands in the middle at the front.
local HOLES = {
  { -3, -2.6 }, { -1, -2.6 }, { 3, -2.6 }, { -3, -5 }, { -1, -5 }, { 1, -5 }, { 3, -5 },
  { -3, -7.4 }, { -1, -7.4 }, { 1, -7.4 }, { 3, -7.4 }, { 1, -2.6 },
}
G.BED = { 0, 0, -5 }

local function item(name, kind, root, mesh, radius)
  return T.object { name, active = false,
    C.SphereCollider { center = { 0, .6, 0 }, radius = radius * 1.35 },
    C.Animator { controller = "minigame/拔萝卜/item" },
    C.BaLuoBoItemControl { Type = kind, Animator = root .. "/Pools/" .. name, Trans = root .. "/Pools/" .. name .. "/Body",
                           Basket = root .. "/Basket", MainCamera = root .. "/Camera",
                           LuoBoHideEffect = root .. "/Pools/" .. name .. "/Body/Hide",
                           TakeOutEffect = root .. "/Pools/" .. name .. "/Body/Trail" },
    -- Drawn a third larger than life, so a child reads a radish from a bomb at a glance.
    T.object { "Body", scale = 1.35,
      T.object { "Model", C.MeshRenderer { mesh = mesh } },
      require("kit.fx").smoke { name = "Hide", at = { 0, .1, 0 }, active = false },
      require("kit.fx").sparkles { name = "Trail", at = { 0, .4, 0 }, active = false, rate = 30 },
    },
  }
end

--- A copy under `root` (its path from the scene's root) at `at`; `camera` is its camera's pose.
function G.copy(root, name, t)
  local holes = {}
  for i, h in ipairs(HOLES) do
    holes[i] = T.object { "Hole" .. i, at = { h[1], .12, h[2] }, C.Animator { controller = "minigame/拔萝卜/hole" },
      T.object { "Mound", C.MeshRenderer { mesh = "minigame/拔萝卜/hole" } } }
  end
  local points = {}
  for i, p in ipairs { { -.22, .35, .1 }, { .22, .35, .1 }, { 0, .38, -.22 }, { 0, .42, .22 }, { 0, .3, 0 } } do
    points[i] = T.object { "Point" .. i, at = p }
  end
  return T.object { name, at = t.at, active = t.active,
    C.BaLuoBoManager {
      PlayerCode = t.player, LittleGameType = "拔萝卜大赛", TimeDataLits = R.paces, IsRound = false, IsExchange = false,
      MainCamera = root .. "/Camera", PoolManager = root .. "/Pools", BaLuoBoDatas = R.ranks(), ArcadeModeData = R.arcade(),
      InitPointAll = root .. "/Holes", TargetPoint = root .. "/Basket/Points", backGround = root .. "/Backdrop/Meadow",
    },
    T.object { "Camera", at = t.cameraAt, rot = t.cameraRot, tag = t.mainTag,
      C.Camera { orthographic = true, orthographicSize = t.size or 4.6, nearClip = .3, farClip = 60, viewport = t.viewport,
                 background = { .62, .86, .96, 1 }, cullingMask = D.GAME_MASK },
      C.PhysicsRaycaster {} },
    -- The backdrop's holder puts it back where the narrow screens' pose of it expects.
    T.object { "Backdrop", at = { -.658, 10.7, 2.8 },
      T.object { "Meadow", at = { .658, -10.7, -2.8 }, C.MeshRenderer { mesh = "minigame/拔萝卜/meadow" },
        T.object { "Flowers", C.MeshRenderer { mesh = "minigame/拔萝卜/flowers", staticShadow = true } } } },
    T.object { "Bed", at = G.BED, C.MeshRenderer { mesh = "minigame/拔萝卜/bed" } },
    T.object { "Holes", holes },
    T.object { "Basket", at = { 4.1, 0, -1.1 }, C.MeshRenderer { mesh = "minigame/拔萝卜/basket" },
      C.BaLuoBoBasket { TargetPoint = root .. "/Basket/Points", BasketEffect = root .. "/Basket/Catch" },
      T.object { "Points", points },
      require("kit.fx").sparkles { name = "Catch", at = { 0, .6, 0 }, active = false, rate = 40 } },
    T.object { "Pools",
      C.LittleGamePoolManager { ObjectPoolInfos = {
        { obj = "萝卜", initPoolSize = 10, isAutoGrow = true },
        { obj = "炸弹", initPoolSize = 6, isAutoGrow = true } } },
      item("萝卜", "萝卜", root, "minigame/拔萝卜/radish", .5),
      item("炸弹", "炸弹", root, "minigame/拔萝卜/bomb", .45),
    },
  }
end

return G
