-- One player's copy of hotpot: its camera, the table with its cloth and side dishes, the wall, the pot with nine holes, a row of five
-- plates of eight slots in front of it, and its own pools of bacon, bones and splashes (a copy's items
-- fly to its own plates).
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.火锅.rounds"
local P = require "minigame.火锅.parts"
local fx = require "kit.fx"
local C = T.C

local G = {}

-- The holes: eight round the pot and one in its middle, just under the broth so that an item rises out.
local HOLES = { { 0, 0 } }
for i = 0, 7 do
  local a = i * math.pi / 4 + math.pi / 8
  HOLES[#HOLES + 1] = { math.cos(a) * .92, math.sin(a) * .92 }
end
local HOLE_Y = P.BROTH_Y - .08
-- The plates fill from the screen's right (world -x), and each full one slides 2 further that way: the row
-- stands to the left of the pot's middle, so the slid plates stop on the table's front, clear of the
-- arcade's time bar along the screen's right edge.
local PLATES, PLATE_FROM, PLATE_STEP, PLATE_Z = 5, -.9, 1, 2.2

local function item(name, kind, root, mesh)
  local base = root .. "/Pools/" .. name
  return T.object { name, active = false,
    C.Animator { controller = "minigame/火锅/item" },
    C.LittleGameFlowEffectController { Duration = 1.1, MoveAmount = .012, RotationAmountX = 3, RotationAmountY = 6,
                                       RotationAmountZ = 3, IsRandomFlow = true },
    C.HuoGuoItemControl { Type = kind, MoveTrans = base, FlowEffectController = base, Anima = base, TempTrans = base .. "/Body",
                          ShowEffect = base .. "/Ripple", FlyEffect = base .. "/Trail", FallDownEffect = base .. "/Splash" },
    T.object { "Body", T.object { "Model", scale = 1.7, C.MeshRenderer { mesh = mesh } } },
    T.object { "Ripple", active = false, at = { 0, .07, 0 },
      C.MeshRenderer { mesh = "minigame/火锅/ripple", castShadows = false } },
    fx.sparkles { name = "Trail", at = { 0, .1, 0 }, active = false, rate = 30, radius = .2, size = { .03, .06 } },
    fx.splash { name = "Splash", at = { 0, .08, 0 }, active = false },
  }
end

local function plate(i, root)
  local slots = {}
  for s = 0, 7 do
    local col, row = s % 4, s // 4
    slots[s + 1] = T.object { "Slot" .. (s + 1), at = { -.3 + col * .2, .06 + row * .05, -.08 + row * .16 }, rot = { 0, 15, 0 } }
  end
  local path = root .. "/Plates/Plate" .. i
  return T.object { "Plate" .. i, at = { PLATE_FROM + (i - 1) * PLATE_STEP, 0, PLATE_Z }, scale = .75,
    C.MeshRenderer { mesh = "minigame/火锅/plate" }, C.HuoGuoPlate { TargetPoint = path .. "/Slots" },
    T.object { "Slots", slots } }
end

--- A copy under `root` (its path from the scene's root); `t` has its player and its camera's pose.
function G.copy(root, name, t)
  local holes, holePaths, plates, platePaths = {}, {}, {}, {}
  for i, h in ipairs(HOLES) do
    holes[i] = T.object { "Hole" .. i, at = { h[1], HOLE_Y, h[2] },
      C.SphereCollider { center = { 0, .12, 0 }, radius = .32 },
      C.HuoGuoClickControl { Trans = root .. "/Pot/Holes/Hole" .. i, PoolManager = root .. "/Pools" } }
    holePaths[i] = root .. "/Pot/Holes/Hole" .. i
  end
  for i = 1, PLATES do
    plates[i] = plate(i, root)
    platePaths[i] = root .. "/Plates/Plate" .. i
  end
  return T.object { name, at = t.at, active = t.active,
    C.HuoGuoManager {
      PlayerCode = t.player, LittleGameType = "火锅", TimeDataLits = R.paces, IsRound = false, IsExchange = false,
      HuoGuoDatas = R.ranks(), ArcadeModeData = R.arcade(), MainCamera = root .. "/Camera", InitPoints = holePaths,
      HuoGuoPlates = platePaths, PoolManager = root .. "/Pools", backGround = root .. "/Backdrop/Room",
    },
    T.object { "Camera", at = t.cameraAt, rot = t.cameraRot, tag = t.mainTag,
      C.Camera { fieldOfView = t.fov or 32, nearClip = .3, farClip = 40, viewport = t.viewport,
                 background = { 1, .85, .66, 1 }, cullingMask = D.GAME_MASK },
      C.PhysicsRaycaster {} },
    -- The split screen moves and scales the backdrop (the wall); the table and its dishes stay put.
    T.object { "Backdrop", T.object { "Room", C.MeshRenderer { mesh = "minigame/火锅/wall", staticShadow = true } } },
    T.object { "Table", C.MeshRenderer { mesh = "minigame/火锅/table", staticShadow = true },
      T.object { "Sides", C.MeshRenderer { mesh = "minigame/火锅/sides", staticShadow = true } } },
    T.object { "Pot", C.MeshRenderer { mesh = "minigame/火锅/pot" },
      T.object { "Burner", at = { 0, -.02, 0 }, C.MeshRenderer { mesh = "minigame/火锅/burner", staticShadow = true } },
      fx.steam { at = { 0, .8, 0 }, rate = 5 },
      T.object { "Holes", holes } },
    T.object { "Plates", plates },
    T.object { "Pools",
      C.LittleGamePoolManager { ObjectPoolInfos = {
        { obj = "培根", initPoolSize = 9, isAutoGrow = true }, { obj = "骨头", initPoolSize = 4, isAutoGrow = true },
        { obj = "点空小汤汁", initPoolSize = 4, isAutoGrow = true }, { obj = "骨头大汤汁", initPoolSize = 3, isAutoGrow = true } } },
      item("培根", "培根", root, "minigame/火锅/bacon"),
      item("骨头", "骨头", root, "minigame/火锅/bone"),
      T.object { "点空小汤汁", active = false, fx.splash { name = "Drops", at = { 0, .1, 0 } } },
      T.object { "骨头大汤汁", active = false, fx.splash { name = "Drops", at = { 0, .1, 0 }, scale = 1.8 } },
    },
  }
end

return G
