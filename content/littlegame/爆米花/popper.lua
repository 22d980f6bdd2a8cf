-- One player's copy of popcorn: its camera with its zoom poses, the popper's back wall, floor and side
-- walls (thick colliders the kernels cannot cross), the kettle whose lip pours the kernels, the front
-- blocker that keeps fingers off the kernels between rounds, the ice cube with its drop points, the
-- guide swipe's two points, the finger trail, and its own pools of kernels and effects.
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.爆米花.rounds"
local P = require "minigame.爆米花.parts"
local fx = require "kit.fx"
local C = T.C

local G = {}

-- The camera stands back and zooms in to its pose "推近" once the game's name has shown; two players'
-- narrow halves on a 4:3 screen stand a little further back ("43推近"). "推近" looks a little higher
-- than the camera starts, so that on one player's wide screen the kettle's handle stays below the race
-- bar across the top and the floor's edge stays in the picture.
G.CAMERA_Y, G.ZOOM_Y, G.CAMERA_START_Z, G.ZOOM_Z, G.ZOOM_43_Z, G.FOV = 1.55, 1.86, 11.5, 9.4, 9.6, 24
-- Kernels are bodies in the plane z = 0 (their constraints hold them there): the walls need no depth
-- beyond theirs, but are a metre thick so that no kernel crosses one in a step.
local WALL, WALL_H = 1, 8
local SPOUT = { 0, 2.75, 0 }

local function kernel(root)
  local base = root .. "/Pools/Kernel"
  local function model(name, mesh, radius)
    return T.object { name, C.SphereCollider { radius = radius }, T.object { "Model", C.MeshRenderer { mesh = mesh } } }
  end
  return T.object { "Kernel", active = false,
    C.Rigidbody { mass = .2, drag = .4, angularDrag = .6, collisionDetectionMode = "ContinuousDynamic",
                  constraints = 8 + 16 + 32 },
    C.BaoMiHuaItem { ExplodeForce = 3, PopFromScale = 1.2, ItemTransform = base,
                     _cornStateTransformList = { base .. "/Frozen", base .. "/Corn", base .. "/Popcorn" } },
    model("Frozen", "minigame/爆米花/frozen", .26),
    model("Corn", "minigame/爆米花/kernel", .2),
    model("Popcorn", "minigame/爆米花/popcorn", .3),
  }
end

local function wall(name, x, side)
  -- The object stands on the wall's inner face; its collider reaches outwards.
  return T.object { name, at = { x, WALL_H / 2 - 1, 0 },
    C.BoxCollider { size = { WALL, WALL_H, 3 }, center = { side * WALL / 2, 0, 0 } } }
end

local function pose(name, at)
  return { _desc = name, _position = at, _localPosition = at }
end

--- A copy under `root` (its path from the scene's root) at `t.at` (x); `t` has its player and camera.
function G.copy(root, name, t)
  local x0 = t.worldX or 0
  local y, cz = G.CAMERA_Y, G.CAMERA_START_Z
  local drops = {}
  for i, dx in ipairs { -1.6, -.5, .6, 1.7 } do drops[i] = T.object { "Drop" .. i, at = { dx, 3.0, 0 } } end
  return T.object { name, at = t.at, active = t.active,
    C.BaoMiHuaManager {
      PlayerCode = t.player, LittleGameType = "爆米花", TimeDataLits = R.paces, IsRound = false, IsExchange = false,
      RoundCornCount = R.challenge, RoundCount = #R.challenge, ArcadeData = R.arcade(), IceCornCount = 20,
      GeneratePointList = (function()
        local list = {}
        for i = 1, #drops do list[i] = root .. "/Ice/Drops/Drop" .. i end
        return list
      end)(),
      PopcornContainer = root .. "/Kettle/Spout", SpoutHalfWidth = .45, ItemPool = root .. "/Pools",
      Ice = root .. "/Ice/Cube", BottomCollider = root .. "/Bottom", MainCameraTransform = root .. "/Camera",
      LeftWall = root .. "/LeftWall", RightWall = root .. "/RightWall", FrontColliderTransform = root .. "/Front",
      ColdEffect = root .. "/Cold", BecomeIceDelay = .1, FixTranforms = { root .. "/Back" },
      GuidePoint1 = root .. "/Guide/From", GuidePoint2 = root .. "/Guide/To", fingerEffectControl = root .. "/Finger",
    },
    T.object { "Camera", at = { 0, y, cz }, rot = t.cameraRot or { 0, 180, 0 }, tag = t.mainTag,
      C.Camera { fieldOfView = G.FOV, nearClip = .3, farClip = 40, viewport = t.viewport,
                 background = { 1, .9, .74, 1 }, cullingMask = D.GAME_MASK },
      C.PhysicsRaycaster {},
      C.ObjectPosition { _list = { pose("推近", { x0, G.ZOOM_Y, G.ZOOM_Z }), pose("43推近", { x0, y, G.ZOOM_43_Z }) } } },
    -- On screens twice as wide as high the back wall stands a little deeper and wider ("调整").
    T.object { "Back", at = { 0, 0, P.BACK_Z }, C.MeshRenderer { mesh = "minigame/爆米花/back", staticShadow = true },
      C.ObjectPosition { _list = { { _desc = "调整", _position = { x0, 0, P.BACK_Z - .2 }, _localScale = { 1.25, 1, 1 } } } } },
    T.object { "Bottom", C.BoxCollider { size = { 40, WALL, 3 }, center = { 0, -WALL / 2, 0 } },
      C.BaoMiHuaHatch { Doors = { root .. "/Bottom/Floor" } },
      T.object { "Floor", C.MeshRenderer { mesh = "minigame/爆米花/floor" } } },
    -- The lid: kernels thrown high fall back in.
    T.object { "Lid", at = { 0, 3.6, 0 }, C.BoxCollider { size = { 40, WALL, 3 }, center = { 0, WALL / 2, 0 } } },
    wall("LeftWall", -1.2, -1),
    wall("RightWall", 1.2, 1),
    T.object { "Kettle", at = { .2, 2.12, -.1 }, rot = { 0, 0, -14 }, scale = .8,
      T.object { "Pot", C.MeshRenderer { mesh = "minigame/爆米花/kettle" } },
      T.object { "Spout", at = { -.3, -.55, .12 } } },
    -- Scale one closes it: a finger's ray meets it before any kernel. It stands clear of the kernels' plane.
    T.object { "Front", at = { 0, 1.5, 1.2 }, C.BoxCollider { size = { 40, 12, .1 } } },
    T.object { "Ice", T.object { "Drops", drops },
      T.object { "Cube", at = { 100, 0, 0 },
        C.SphereCollider { radius = .42 },
        C.IceItem { IceTransform = root .. "/Ice/Cube/Model", IceItemEffect = root .. "/Ice/Cube/Frost",
                    Effects = root .. "/Effects" },
        T.object { "Model", C.MeshRenderer { mesh = "minigame/爆米花/ice" } },
        fx.sparkles { name = "Frost", play = false, rate = 26, radius = .25, size = { .03, .06 },
                      startColor = fx.rgba(0xe8f8ff), endColor = fx.rgba(0x7cc8f4, 0), gravity = { 0, .4, 0 } } } },
    fx.sparkles { name = "Cold", at = { 0, 1.4, .3 }, play = false, loop = false, duration = .6, rate = 0,
                  bursts = { { time = 0, count = 90 } }, lifetime = { .6, 1.1 }, speed = { .6, 1.6 }, radius = 2.6,
                  size = { .05, .1 }, endSize = .4, startColor = fx.rgba(0xf4fcff), endColor = fx.rgba(0x9fdcff, 0) },
    T.object { "Guide", T.object { "From", at = { -1.1, .35, 0 } }, T.object { "To", at = { 1.1, .35, 0 } } },
    T.object { "Finger", C.FingerEffectControl { OriFingerEffectObj = root .. "/Finger/Trail" },
      fx.sparkles { name = "Trail", at = { 0, 0, .6 }, active = false, play = false, rate = 60, radius = .05,
                    lifetime = { .25, .45 }, size = { .04, .07 }, endSize = .1 } },
    T.object { "Pools",
      C.BaoMiHuaItemPool { OriPopcornItem = root .. "/Pools/Kernel", Effects = root .. "/Effects" },
      kernel(root) },
    T.object { "Effects",
      C.PopcornEffectPool { OriPopEffectObj = root .. "/Effects/Pop", OriBreakIceEffectObj = root .. "/Effects/BreakIce",
                            OriBecomeIceEffectObj = root .. "/Effects/BecomeIce" },
      T.object { "Pop", active = false,
        fx.splash { name = "Puff", play = false, speed = { .4, .9 }, size = { .04, .07 }, endSize = .3, gravity = { 0, -1, 0 },
                    startColor = fx.rgba(0xfffaf0), endColor = fx.rgba(0xffc83a, 0) } },
      T.object { "BreakIce", active = false,
        fx.splash { name = "Shards", play = false, speed = { .5, 1 }, size = { .03, .05 }, endSize = .2, gravity = { 0, -2, 0 },
                    startColor = fx.rgba(0xe8f8ff), endColor = fx.rgba(0x8fd0f4, 0) } },
      T.object { "BecomeIce", active = false,
        fx.splash { name = "Snow", play = false, speed = { .8, 1.6 }, size = { .05, .09 }, endSize = .5, gravity = { 0, 0, 0 },
                    startColor = fx.rgba(0xffffff), endColor = fx.rgba(0x9fdcff, 0) } } },
  }
end

return G
