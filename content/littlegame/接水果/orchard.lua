-- One player's copy of catch fruit: its camera looking at the chef from the front, the orchard behind,
-- the chef's root with the colliders a finger drags it by and the basket's two triggers, a row of spawn
-- points over it, and its own pools of fruit, stones, bombs and effects.
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.接水果.rounds"
local fx = require "kit.fx"
local C = T.C

local G = {}

-- The chef's feet stand this high in the copy, the spawn row this far above them: a whole screen's view
-- is fitted around them, and the split screen's fixed half views see from the feet to the spawn row.
G.CHEF_Y, G.FALL_FROM = -.75, 3.35
-- The backdrop's holder stands where the split screen's fixed pose puts it, in both modes; its pieces are
-- placed in the world through it.
local HOLDER_AT, HOLDER_SCALE = { 0, -.8, -1.21 }, { 2.108, 2.2554, -2.108 }
-- Nine spawn points across the orchard, in line with the basket.
local SPAWNS, SPREAD, BASKET_Z = 9, 2.2, .32
-- Items' colliders are on the layer touches pass through, so a finger always finds the chef.
local ITEM_LAYER = 2

local FRUITS = { { "苹果", "apple" }, { "香蕉", "banana" }, { "橙子", "orange" }, { "葡萄", "grapes" }, { "草莓", "strawberry" } }

local function item(root, name, kind, mesh, tag, radius, extra)
  local path = root .. "/Pools/" .. name
  return T.object { name, active = false,
    C.JieShuIGuoItemControl { ItemType = kind, ItemTrans = path .. "/Body", DisObj = path .. "/Body/Model",
                              Effect = path .. "/Body/Break", MoveSpeed = 2 },
    T.object { "Body", tag = tag, layer = ITEM_LAYER, C.SphereCollider { isTrigger = true, radius = radius },
      T.object { "Model", C.MeshRenderer { mesh = mesh }, extra },
      fx.smoke { name = "Break", active = false, rate = 40, scale = 1.5 } },
  }
end

-- A piece of the orchard at `at` from the chef's feet, `scale` times its size, seen through the holder.
local function backdrop(name, at, scale, mesh)
  local local_, size = {}, {}
  local feet = { 0, G.CHEF_Y, 0 }
  for i = 1, 3 do
    local_[i] = (feet[i] + at[i] - HOLDER_AT[i]) / HOLDER_SCALE[i]
    size[i] = scale / HOLDER_SCALE[i]
  end
  return T.object { name, at = local_, scale = size, C.MeshRenderer { mesh = "minigame/接水果/" .. mesh } }
end

--- A copy under `root` (its path from the scene's root); `t` holds its player, camera pose and placement.
function G.copy(root, name, t)
  local pools, spawns = {}, {}
  for _, f in ipairs(FRUITS) do
    pools[#pools + 1] = { obj = f[1], initPoolSize = 6, isAutoGrow = true }
  end
  for _, o in ipairs { "炸弹", "石头1", "石头2" } do pools[#pools + 1] = { obj = o, initPoolSize = 3, isAutoGrow = true } end
  pools[#pools + 1] = { obj = "接到水果", initPoolSize = 4, isAutoGrow = true }
  pools[#pools + 1] = { obj = "碰到炸弹", initPoolSize = 2, isAutoGrow = true }
  local spawnPaths, points = {}, {}
  for i = 1, SPAWNS do
    local x = -SPREAD + 2 * SPREAD * (i - 1) / (SPAWNS - 1)
    points[i] = T.object { "Point" .. i, at = { x, G.CHEF_Y + G.FALL_FROM, BASKET_Z } }
    spawnPaths[i] = root .. "/Spawns/Point" .. i
  end
  local templates = {}
  for _, f in ipairs(FRUITS) do
    templates[#templates + 1] = item(root, f[1], "水果", "minigame/接水果/" .. f[2], "Target", .16)
  end
  templates[#templates + 1] = T.object { "炸弹", active = false,
    C.JieShuIGuoItemControl { ItemType = "炸弹", ItemTrans = root .. "/Pools/炸弹/Body", DisObj = root .. "/Pools/炸弹/Body/Model",
                              MoveSpeed = 2 },
    T.object { "Body", tag = "Boom", layer = ITEM_LAYER, C.SphereCollider { isTrigger = true, radius = .2 },
      T.object { "Model", at = { 0, -.22, 0 }, scale = .7, C.MeshRenderer { mesh = "minigame/拔萝卜/bomb" } },
      fx.sparkles { name = "Fuse", at = { .01, .4, .03 }, rate = 24, scale = .5 } } }
  templates[#templates + 1] = item(root, "石头1", "石头", "minigame/接水果/stone1", "Target", .17)
  templates[#templates + 1] = item(root, "石头2", "石头", "minigame/接水果/stone2", "Target", .17)
  templates[#templates + 1] = T.object { "接到水果", active = false, fx.sparkles { name = "Sparks", rate = 50, scale = 1.2 } }
  templates[#templates + 1] = T.object { "碰到炸弹", active = false,
    fx.smoke { name = "Smoke", rate = 40, scale = 2.5 }, fx.sparkles { name = "Sparks", at = { 0, .1, 0 }, rate = 60, scale = 2 } }

  local chef = root .. "/Chef"
  return T.object { name, at = t.at, active = t.active,
    C.JieShuiGuoManager {
      PlayerCode = t.player, LittleGameType = "接水果", TimeDataLits = R.paces, IsRound = false, IsExchange = false,
      JieShuiGuoDatas = R.ranks(), ArcadeModeData = R.arcade(), MainCamera = root .. "/Camera",
      CharacterControl = chef, TriggerControl = chef .. "/Catch", BoomTriggerControl = chef .. "/Boom",
      InitPoints = spawnPaths, PoolManager = root .. "/Pools", backGround = root .. "/Backdrop",
    },
    T.object { "Camera", at = t.cameraAt, rot = t.cameraRot, tag = t.mainTag,
      C.Camera { fieldOfView = t.fov or 25, nearClip = .3, farClip = 60, viewport = t.viewport,
                 background = { .62, .86, .96, 1 }, cullingMask = D.GAME_MASK },
      C.PhysicsRaycaster {} },
    T.object { "Backdrop", at = HOLDER_AT, scale = HOLDER_SCALE,
      backdrop("Meadow", { 0, 0, -.5 }, 1, "meadow"), backdrop("Fence", { 0, 0, -1.6 }, 1, "fence"),
      backdrop("TreeA", { -2.6, 0, -2.6 }, 1, "tree_apple"), backdrop("TreeB", { .4, 0, -3.2 }, 1.15, "tree_orange"),
      backdrop("TreeC", { 3.1, 0, -2.4 }, 1, "tree_apple"), backdrop("Hills", { 0, 0, -5.5 }, 1, "hills"),
    },
    T.object { "Chef", at = { 0, G.CHEF_Y, 0 },
      C.JieShuiGuoCharacterControl { Manager = root, BoxCollidets = { chef .. "/Grab" }, Edge = 30 },
      T.object { "Grab", C.BoxCollider { center = { 0, .6, .2 }, size = { 1.1, 1.5, 1.2 } } },
      T.object { "Catch", at = { 0, .52, BASKET_Z }, layer = ITEM_LAYER,
        C.BoxCollider { isTrigger = true, size = { .55, .4, .9 } }, C.JieShuiGuoTriggerControl {} },
      T.object { "Boom", at = { 0, .7, .3 }, layer = ITEM_LAYER,
        C.BoxCollider { isTrigger = true, size = { .75, 1.3, 1 } }, C.JieShuiGuoBoomTriggerControl {} },
    },
    T.object { "Spawns", points },
    T.object { "Pools", C.LittleGamePoolManager { ObjectPoolInfos = pools }, templates },
  }
end

return G
