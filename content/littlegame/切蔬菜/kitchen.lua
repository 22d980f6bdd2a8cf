-- One player's copy of swipe cut: its three cameras on a rig the slashes push, the kitchen wall, the
-- finger's blade, its pools of vegetables, bombs and the pumpkin, and its own effects. Items fly in the
-- plane at z -18, in front of the wall; every camera looks straight at it.
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.切蔬菜.rounds"
local fx = require "kit.fx"
local C = T.C

local G = {}

G.DEPTH = -18
-- The wall's plane: the grown pumpkin (about two metres round) stays in front of it.
G.WALL = G.DEPTH - 2.5
-- Vegetables are drawn this much larger than their models, so a child sees them well across the kitchen.
local BIG = 1.8
local VEGETABLES = { { "茄子", "eggplant", 0x7b3fa0 }, { "土豆", "potato", 0xf0d090 }, { "玉米", "corn", 0xffd23a },
                     { "胡萝卜", "carrot", 0xff7a1c }, { "白菜", "cabbage", 0xc8ec90 }, { "番茄", "tomato", 0xf23526 } }

-- A vegetable: its look, and an inactive copy of it that the mesh cut splits into the flying halves.
local function vegetable(root, name, mesh, colour)
  local path = root .. "/Pools/" .. name
  local m = "minigame/切蔬菜/" .. mesh
  return T.object { name, active = false,
    C.SphereCollider { isTrigger = true, radius = .75 * BIG },
    C.QieShuCaiItemControl { QieShuCaiToolType = name, Trans = path .. "/Body", Whole = path .. "/Whole", Radius = .75 * BIG },
    T.object { "Body", scale = BIG, T.object { "Model", C.MeshRenderer { mesh = m } } },
    T.object { "Whole", active = false,
      T.object { "Piece",
        C.MeshRenderer { mesh = m },
        C.BoxCollider { size = { 1, 1, 1 } },
        C.Rigidbody { isKinematic = true, mass = 1, angularDrag = .2 },
        C.TargetUvMapper { rimColor = colour, ringColor = 0xfff4d8, coreColor = 0xfffae8 },
        C.ShatterTool { IsAddForce = false, generationLimit = 2 } } },
  }
end

--- A copy under `root`; `t` holds its player, its throwing area (x and its two cameras' poses).
function G.copy(root, name, t)
  local x = t.x or 0
  local items = {}
  local pools = {}
  for _, v in ipairs(VEGETABLES) do
    items[#items + 1] = vegetable(root, v[1], v[2], v[3])
    pools[#pools + 1] = { obj = v[1], initPoolSize = 6, isAutoGrow = true }
  end
  items[#items + 1] = T.object { "炸弹", active = false,
    C.SphereCollider { isTrigger = true, radius = .7 * BIG },
    C.QieShuCaiItemControl { QieShuCaiToolType = "炸弹", Trans = root .. "/Pools/炸弹/Body", Radius = .7 * BIG },
    T.object { "Body", scale = BIG, T.object { "Model", at = { 0, -.7, 0 }, scale = 2.2, C.MeshRenderer { mesh = "minigame/拔萝卜/bomb" } },
      fx.sparkles { name = "Fuse", at = { .04, 1.2, .1 }, rate = 30, scale = 1.5 } } }
  local parts, partPaths = {}, {}
  -- The parts fly apart in the items' plane, never back into the wall.
  for i = 1, 6 do
    local a = (i - 1) / 6 * math.pi * 2
    parts[i] = T.object { "Part" .. i, C.MeshRenderer { mesh = "minigame/切蔬菜/pumpkin" .. i },
      C.QieShuiGuoPart { Trans = root .. "/Pools/南瓜/Parts/Part" .. i, SeparateDirection = { math.cos(a) * .08, .05, 0 } } }
    partPaths[i] = root .. "/Pools/南瓜/Parts/Part" .. i
  end
  items[#items + 1] = T.object { "南瓜", active = false, scale = 12,
    C.SphereCollider { isTrigger = true, radius = .1 },
    C.QieShuCaiItemControl { QieShuCaiToolType = "南瓜", Trans = root .. "/Pools/南瓜/Parts", Parts = partPaths,
                             NanGuaEffect = root .. "/Pools/南瓜/Glow", Radius = .1 },
    T.object { "Parts", parts },
    fx.sparkles { name = "Glow", active = false, rate = 30, scale = .12 } }
  items[#items + 1] = T.object { "蔬菜炸弹", active = false,
    fx.smoke { name = "Smoke", rate = 50, scale = 6 }, fx.sparkles { name = "Sparks", rate = 80, scale = 5 } }
  for _, n in ipairs { "炸弹", "南瓜", "蔬菜炸弹" } do pools[#pools + 1] = { obj = n, initPoolSize = n == "南瓜" and 1 or 3, isAutoGrow = true } end

  local effects, effectPools = {}, {}
  for _, v in ipairs(VEGETABLES) do
    effects[#effects + 1] = T.object { v[1], active = false,
      fx.splash { name = "Juice", scale = 6, startColor = fx.rgba(v[3], .95), endColor = fx.rgba(v[3], 0) } }
    effectPools[#effectPools + 1] = { obj = v[1], initPoolSize = 4, isAutoGrow = true }
  end
  effects[#effects + 1] = T.object { "南瓜刀痕", active = false, T.object { "Mark", C.MeshRenderer { mesh = "minigame/切蔬菜/slash" } } }
  effects[#effects + 1] = T.object { "南瓜爆开", active = false, fx.confetti { name = "Confetti", scale = 5 },
    fx.splash { name = "Juice", scale = 10, startColor = fx.rgba(0xff8c1a, .95), endColor = fx.rgba(0xff8c1a, 0) } }
  effectPools[#effectPools + 1] = { obj = "南瓜刀痕", initPoolSize = 4, isAutoGrow = true }
  effectPools[#effectPools + 1] = { obj = "南瓜爆开", initPoolSize = 1, isAutoGrow = true }

  local function camera(cname, enabled, tag)
    return T.object { cname, at = t.cameraAt, rot = t.cameraRot, tag = tag,
      C.Camera { enabled = enabled, orthographic = true, orthographicSize = t.size or 5.5, nearClip = .3, farClip = 60,
                 viewport = t.viewport, background = { .99, .93, .82, 1 }, cullingMask = D.GAME_MASK } }
  end
  local p = t.pos
  return T.object { name, active = t.active,
    C.QieShuCaiManager {
      PlayerCode = t.player, LittleGameType = "切蔬菜", TimeDataLits = R.paces, IsRound = false, IsExchange = false,
      MainCamera = root .. "/Rig/Camera", ToolsCamera = root .. "/Rig/ToolsCamera", UICamera = root .. "/Rig/UICamera",
      PoolManager = root .. "/Pools", InPutControl = root .. "/Input", QieShuCaiDatas = R.ranks(), ArcadeDataLists = R.arcade(),
      PosData = p,
    },
    T.object { "Rig", at = { x, 0, 0 }, camera("Camera", true, t.mainTag), camera("ToolsCamera", false), camera("UICamera", false) },
    -- The wall takes the items' shadows but casts none: the shadow map spans only the items, and stays fine.
    -- It stands close behind them, within the depth the map fitted to a lone item reaches, so each item's
    -- shadow falls on the tiles just below it (farther back, a lone item cast none and a spread wave's
    -- shadows fell far below their items, cut off by the map's edge).
    T.object { "Wall", at = { x, 0, G.WALL }, C.MeshRenderer { mesh = "minigame/切蔬菜/wall", castShadows = false } },
    T.object { "Input",
      C.QieShuCaiInputControl { MainCamera = root .. "/Rig/Camera", MoveEffect = root .. "/Input/Blade",
                                EffectLight = root .. "/Input/Blade/Light", PlayerCode = t.player,
                                QieShuCaiEffect = root .. "/Effects", ShakeCameraControl = t.shaker,
                                ItemsRoot = root .. "/Pools", Depth = G.DEPTH + 1 },
      T.object { "Blade", at = { x, 0, G.DEPTH + 1 }, fx.sparkles { name = "Light", active = false, rate = 120, scale = 2 } } },
    T.object { "Effects", C.QieShuCaiEffect { EffectPool = root .. "/Effects", PlayerCode = t.player, Depth = G.DEPTH + 1 },
      C.LittleGamePoolManager { ObjectPoolInfos = effectPools }, effects },
    T.object { "Pools", C.LittleGamePoolManager { ObjectPoolInfos = pools }, items },
  }
end

-- The throwing area of a player whose view is centred at x: from below the picture up into it.
function G.pos(x)
  return { minXPos = x - 6, maxXPos = x + 6, minYPos = -8.5, MaxYPos = -7.5, minZPos = G.DEPTH - .5, MaxZPos = G.DEPTH + .5,
           CrazyLeftYPos = 2, CrazyRightYPos = 2, minXPos_Target = x - 5, maxXPos_Target = x + 5,
           minYPos_Target = 0, MaxYPos_Target = 3.5, minZPos_Target = G.DEPTH, MaxZPos_Target = G.DEPTH,
           gravity = { 0, 12, 0 } }
end

return G
