-- One player's copy of conveyor cut: its camera on the belt from the front and a little above, the belt
-- machine (its scrolling surface, the hood and flap over its start, the cutting zone and its two marks),
-- the chef's step beside the zone, the factory around them, and its own pools of the fifteen foods, the
-- bomb and the chop effects. The belt runs along z, from its start far from the camera to its end near it.
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.传送带.rounds"
local P = require "minigame.传送带.parts"
local fx = require "kit.fx"
local C = T.C

local G = {}

local TOP, HALF = P.BELT_TOP, R.RIDE / 2
-- The chef stands on its step beside the belt, turned towards the food coming in from the hood (its back
-- half to the camera, its eyes on the work); its knife comes down onto the belt's middle (the knife is
-- held out to the right, a little in front of the chef).
G.CHEF_AT, G.CHEF_TURN = { .5, .15, -.13 }, -110
G.ZONE_AT = { 0, TOP + .15, 0 }

-- Each food: its pool's name, its model and size, how it lies, how high its centre rides, and the colours
-- of its cut face (skin, ring, core).
local M1, M2, M3 = "minigame/传送带/", "minigame/切蔬菜/", "minigame/接水果/"
local LYING = { 90, 0, 0 }
G.FOODS = {
  { "紫甘菜", M1 .. "red_cabbage", 1, nil, .15, 0x8a3a8c, 0xf0d0f0, 0xfff0ff },
  { "南瓜", M1 .. "pumpkin", 1, nil, .11, 0xff8c1a, 0xffd080, 0xfff0c0 },
  { "西瓜", M1 .. "watermelon", 1, nil, .14, 0x2e7a2a, 0xfffaf2, 0xf0483e },
  { "茄子", M2 .. "eggplant", .3, LYING, .13, 0x7b3fa0, 0xf0e8c0, 0xfff8e0 },
  { "白菜", M2 .. "cabbage", .3, nil, .15, 0xa8dc6a, 0xe0f4b0, 0xfffae8 },
  { "土豆", M2 .. "potato", .3, nil, .14, 0xd8a860, 0xf8e8a8, 0xfff4c8 },
  { "胡萝卜", M2 .. "carrot", .28, LYING, .08, 0xff7a1c, 0xffa050, 0xffc080 },
  { "玉米", M2 .. "corn", .28, LYING, .09, 0xffd23a, 0xfff0a0, 0xfffae0 },
  { "香蕉", M3 .. "banana", 1.1, nil, .09, 0xffd23c, 0xfff4c0, 0xfffae8 },
  { "葡萄", M3 .. "grapes", 1.1, nil, .19, 0x8a3cb8, 0xd0f0a0, 0xe8ffd0 },
  { "洋葱", M1 .. "onion", 1, nil, .13, 0xd08a3c, 0xfff4e0, 0xfffaf2 },
  { "番茄", M2 .. "tomato", .3, nil, .13, 0xf23526, 0xff8a70, 0xffd0c0 },
  { "青苹果", M1 .. "green_apple", 1, nil, .15, 0x9ed84a, 0xfff4d0, 0xfffae8 },
  { "橙子", M3 .. "orange", 1.1, nil, .17, 0xff9420, 0xffc070, 0xffe0a0 },
  { "草莓", M3 .. "strawberry", 1.1, nil, .15, 0xee2f44, 0xff9aa8, 0xfff0f0 },
}

-- A food that rides the belt: its look, an inactive copy of it the mesh cut splits into the two pieces
-- that fall apart, and its juice.
local function food(root, f)
  local path = root .. "/Pools/" .. f[1]
  local piece = path .. "/Whole/Piece"
  return T.object { f[1], active = false, tag = "Target",
    C.BoxCollider { isTrigger = true, center = { 0, f[5], 0 }, size = { .3, .3, .3 } },
    C.ChuanSongDaiItemControl { Collirder = path, Effect = path .. "/Juice", Body = path .. "/Body", Whole = path .. "/Whole" },
    T.object { "Body", at = { 0, f[5], 0 }, rot = f[4], scale = f[3], T.object { "Model", C.MeshRenderer { mesh = f[2] } } },
    T.object { "Whole", active = false,
      T.object { "Piece",
        C.MeshRenderer { mesh = f[2] },
        C.BoxCollider { size = { 1, 1, 1 } },
        C.Rigidbody { isKinematic = true, useGravity = false, mass = .5, angularDrag = .3 },
        C.TargetUvMapper { rimColor = f[6], ringColor = f[7], coreColor = f[8] },
        C.ShatterTool { IsAddForce = false, generationLimit = 2 },
        C.ChuanSongDaiPart { Trans = piece, Rigidbody = piece, Collider = piece, Stength = .35 } } },
    fx.splash { name = "Juice", active = false, at = { 0, f[5], 0 }, scale = 1.2, startColor = fx.rgba(f[6], .95), endColor = fx.rgba(f[6], 0) },
  }
end

local function bomb(root)
  local path = root .. "/Pools/炸弹"
  return T.object { "炸弹", active = false, tag = "Target",
    C.BoxCollider { isTrigger = true, center = { 0, .2, 0 }, size = { .34, .34, .34 } },
    -- A bomb is never cut: its effect, a puff, stays off; the chop's bang is the chef's.
    C.ChuanSongDaiItemControl { Collirder = path, Body = path .. "/Body", Effect = path .. "/Puff" },
    T.object { "Body", at = { 0, .2, 0 },
      T.object { "Model", at = { 0, -.22, 0 }, scale = .7, C.MeshRenderer { mesh = "minigame/拔萝卜/bomb" } },
      fx.sparkles { name = "Fuse", at = { .01, .4, .03 }, rate = 24, scale = .5 } },
    fx.smoke { name = "Puff", active = false, at = { 0, .2, 0 }, rate = 20, scale = .8 } }
end

local function model(name, mesh, at, rot, scale)
  return T.object { name, at = at, rot = rot, scale = scale, C.MeshRenderer { mesh = M1 .. mesh, staticShadow = true } }
end

--- A copy under `root` (its path from the scene's root); `t` holds its player, camera pose and placement.
function G.copy(root, name, t)
  local pools, templates = {}, {}
  for _, f in ipairs(G.FOODS) do
    pools[#pools + 1] = { obj = f[1], initPoolSize = 3, isAutoGrow = true }
    templates[#templates + 1] = food(root, f)
  end
  templates[#templates + 1] = bomb(root)
  pools[#pools + 1] = { obj = "炸弹", initPoolSize = 2, isAutoGrow = true }
  templates[#templates + 1] = T.object { "传送带切空", active = false,
    fx.sparkles { name = "Sparks", rate = 60, scale = 1.6 }, fx.smoke { name = "Dust", rate = 25, scale = 1.2 } }
  templates[#templates + 1] = T.object { "传送带炸弹", active = false,
    fx.smoke { name = "Smoke", rate = 50, scale = 4 }, fx.sparkles { name = "Sparks", at = { 0, .1, 0 }, rate = 80, scale = 3 } }
  pools[#pools + 1] = { obj = "传送带切空", initPoolSize = 2, isAutoGrow = true }
  pools[#pools + 1] = { obj = "传送带炸弹", initPoolSize = 2, isAutoGrow = true }

  local belt = root .. "/Belt"
  return T.object { name, at = t.at, active = t.active,
    C.ChuanSongDaiManager {
      PlayerCode = t.player, LittleGameType = "传送带切东西", TimeDataLits = R.paces, IsRound = false, IsExchange = false,
      ChuanSongDaiDatas = R.ranks(), ArcadeModeData = R.arcade(), MainCamera = root .. "/Camera",
      StartPoint = belt .. "/Start", EndPoint = belt .. "/End", Machine = belt, PoolManager = root .. "/Pools",
      CharacterCtrl = root .. "/Chef",
    },
    T.object { "Camera", at = t.cameraAt, rot = t.cameraRot, tag = t.mainTag,
      C.Camera { fieldOfView = 20, nearClip = .3, farClip = 60, viewport = t.viewport,
                 background = { 1, .94, .82, 1 }, cullingMask = D.GAME_MASK } },
    -- The belt's own trigger, under its hood: what rides in lifts the flap.
    T.object { "Belt",
      C.ChuanSongDaiMachine { BeltRenderer = belt .. "/Surface", Animator = belt .. "/Hood/Flap", BeltMoveTime = R.beltTimes() },
      C.BoxCollider { isTrigger = true, center = { 0, TOP + .15, -HALF + .15 }, size = { .5, .3, .2 } },
      model("Machine", "machine"),
      T.object { "Surface", C.MeshRenderer { mesh = M1 .. "surface" },
        C.BoxCollider { center = { 0, TOP - .05, 0 }, size = { P.BELT_WIDTH, .1, P.BELT_LENGTH } } },
      T.object { "Hood", at = { 0, 0, -HALF + .15 }, C.MeshRenderer { mesh = M1 .. "hood" },
        T.object { "Flap", at = { 0, TOP + .42, .12 }, C.Animator { controller = M1 .. "flap" },
          T.object { "Model", C.MeshRenderer { mesh = M1 .. "flap" } } } },
      T.object { "Start", at = { 0, TOP, -HALF } }, T.object { "End", at = { 0, TOP, HALF } },
      T.object { "Green", active = false, C.MeshRenderer { mesh = M1 .. "mark_green" } },
      T.object { "Red", C.MeshRenderer { mesh = M1 .. "mark_red" } },
      T.object { "Zone", at = G.ZONE_AT,
        C.BoxCollider { isTrigger = true, size = { .6, .3, .36 } },
        C.ChuanSongDaiTrigger { ChuanSongDaiManager = root, GreenEffect = belt .. "/Green", RedEffect = belt .. "/Red" },
        T.object { "Effects", at = { 0, .05, 0 } } },
    },
    model("Step", "step", { G.CHEF_AT[1], 0, G.CHEF_AT[3] }),
    T.object { "Chef", at = G.CHEF_AT, rot = { 0, G.CHEF_TURN, 0 },
      C.ChuanSongDaiCharacterControl { CharacterPoint = root .. "/Chef", ChuanSongDaiTrigger = belt .. "/Zone",
                                       PoolManager = root .. "/Pools", EffctPoint = belt .. "/Zone/Effects", PlayerCode = t.player } },
    T.object { "Room",
      model("Floor", "floor"), model("Walls", "walls"), model("Bin", "bin", { 0, 0, HALF + .5 }),
      model("CrateA", "crate_red", { 2.2, 0, -2.5 }, { 0, 20, 0 }), model("CrateB", "crate_orange", { 2.4, 0, -1.6 }, { 0, -10, 0 }),
      model("CrateC", "crate_red", { -1.6, 0, -5.5 }, { 0, 35, 0 }), model("CrateD", "crate_orange", { 2.6, 0, 1.2 }, { 0, 5, 0 }) },
    T.object { "Pools", C.LittleGamePoolManager { ObjectPoolInfos = pools }, templates },
  }
end

return G
