-- One player's copy of plating: its camera looking down onto the table, with the table's own flat camera
-- on its first child; the table's rig (facing that camera) with the row of options, the plate on its
-- carrier with five outline slots, the hand that fetches and brings it, and the option area a food may
-- be left in; the kitchen behind. The foods, the plate and the hand are drawn by the flat camera over
-- the room.
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.摆盘.rounds"
local P = require "minigame.摆盘.parts"
local fx = require "kit.fx"
local C = T.C

local G = {}

-- The layer of the table's things, which only the flat camera draws.
G.FOOD_LAYER = 9
local FOOD_MASK = 1 << G.FOOD_LAYER

-- The split screen's fixed pose of the first player's camera on wide screens (its turn aside), and the
-- axes of that camera's view: right, up and forward.
G.HALF_AT, G.TILT = { -.039, 1.72, 1.33 }, 50
local t = math.rad(G.TILT)
local RIGHT, UP, FORWARD = { -1, 0, 0 }, { 0, math.cos(t), -math.sin(t) }, { 0, -math.sin(t), -math.cos(t) }
local function along(p, axis, d) return { p[1] + axis[1] * d, p[2] + axis[2] * d, p[3] + axis[3] * d } end
-- In the rig (x right, y up on the screen, z away from the camera): the row of options and the plate
-- at the same height, the options left of MaxX.
local ROW_Y, MIN_X, MAX_X = .36, -.74, -.06
-- The rig stands this far down the camera's view, its row on the half's view's middle; a whole screen's
-- camera looks a little above it, clear of the race bar.
local RIG_DEPTH, WHOLE_LIFT = 2, .05
G.RIG_AT = along(along(G.HALF_AT, FORWARD, RIG_DEPTH), UP, -ROW_Y)
G.WHOLE_AT = along(G.HALF_AT, UP, WHOLE_LIFT)
local PLATE_AT = { .3, ROW_Y, .25 }
-- The five outline slots on the plate.
local SLOTS = { { -.075, .01, 0 }, { .075, .01, 0 }, { 0, .01, -.11 }, { -.115, .01, .1 }, { .115, .01, .1 } }

-- The option area's fixed placement on the split screen, the holder it stands in, and where it lies on
-- the rig on a half (just the half's row) and on a whole screen (the whole left of the table).
local STAY_AT, STAY_SCALE = { -.351, -.7591, -.7029 }, { .499, .9135, .1847 }
local HALF_STAY = { centre = { -.41, ROW_Y, .35 }, size = { .78, .6, .05 } }
local WHOLE_STAY = { centre = { -.61, ROW_Y, .35 }, size = { 1.18, .6, .05 } }
local HOLDER_SCALE, HOLDER_AT = {}, {}
for i = 1, 3 do
  HOLDER_SCALE[i] = HALF_STAY.size[i] / STAY_SCALE[i]
  HOLDER_AT[i] = HALF_STAY.centre[i] - HOLDER_SCALE[i] * STAY_AT[i]
end
local WHOLE_STAY_AT, WHOLE_STAY_SCALE = {}, {}
for i = 1, 3 do
  WHOLE_STAY_AT[i] = (WHOLE_STAY.centre[i] - HOLDER_AT[i]) / HOLDER_SCALE[i]
  WHOLE_STAY_SCALE[i] = WHOLE_STAY.size[i] / HOLDER_SCALE[i]
end

-- The plate's fixed turn on the split screen; its holder turns it the rest of the way flat on the table.
local PLATE_TURN = 17.972
-- The backdrop's holder stands where the split screen puts it, in both modes; its pieces are placed in
-- the world through it.
local BACK_AT, BACK_SCALE = { 0, -2, .08 }, { 2.85, 1.988, 2.1014 }
local TABLE_Y = .05

local FOODS = { { "寿司01", "sushi1" }, { "寿司02", "sushi2" }, { "寿司03", "sushi3" }, { "糖01", "sweet1" }, { "糖02", "sweet2" },
                { "糖03", "sweet3" }, { "蛋糕", "cake" }, { "饼干01", "biscuit1" }, { "饼干02", "biscuit2" } }

-- The kitchen's table, long and deep enough that no turned half of the split screen sees past it, and
-- the wall beyond it.
local TABLE_STRETCH, TABLE_Z, WALL_Z = { 1.4, 1, 1.8 }, -.9, -3.4

--- The kitchen behind a food game, its pieces placed in the copy through a backdrop holder standing at
--- `holderAt`, scaled `holderScale`; the table's top `top` above the copy's origin.
function G.kitchen(holderAt, holderScale, top)
  local function piece(name, at, stretch, mesh)
    local local_, size = {}, {}
    for i = 1, 3 do
      local_[i] = (at[i] - holderAt[i]) / holderScale[i]
      size[i] = stretch[i] / holderScale[i]
    end
    return T.object { name, at = local_, scale = size, C.MeshRenderer { mesh = "minigame/摆盘/" .. mesh, staticShadow = true } }
  end
  return { piece("TableTop", { 0, top - P.TABLE_TOP, TABLE_Z }, TABLE_STRETCH, "table"),
           piece("Wall", { 0, top, WALL_Z }, { 3, 3, 1 }, "wall") }
end

-- The table's things are drawn flat over the room: they cast no shadow on it and take none.
local function flat(mesh) return C.MeshRenderer { mesh = "minigame/摆盘/" .. mesh, castShadows = false, receiveShadows = false } end

local function food(name, mesh)
  return D.on_layer(T.object { name, active = false,
    C["Pantrovia.LittleGame.BaiPan.FoodItem"] { Name = name },
    C.SphereCollider { center = { 0, .03, 0 }, radius = .068 },
    T.object { "Model", scale = 1.15, flat(mesh) } }, G.FOOD_LAYER)
end

--- A copy under `root` (its path from the scene's root); `t` holds its player and its cameras.
function G.copy(root, name, t)
  local rig = root .. "/Table"
  local carrier = rig .. "/Plate"
  local templates, templatePaths = {}, {}
  for i, f in ipairs(FOODS) do
    templates[i] = food(f[1], f[2])
    templatePaths[i] = rig .. "/Templates/" .. f[1]
  end
  local slots = {}
  for i, s in ipairs(SLOTS) do slots[i] = T.object { "Slot" .. i, at = s } end
  return T.object { name, at = t.at, active = t.active,
    C.BaiPanMagager {
      PlayerCode = t.player, LittleGameType = "食物摆盘", TimeDataLits = R.paces, IsRound = true, IsExchange = false,
      DifficaltySetting = R.recipes, DifficaltyRoundSetting = R.sets, ArcadeModeDifficaltyRoundSetting = R.arcade,
      HandAnim = carrier .. "/Hand", Plate = carrier, PlatePointParent = carrier .. "/Tilt/plate/Points",
      FoodItemContronInstance = rig, MainCamera = root .. "/Camera", plate = carrier .. "/Tilt/plate",
      stayArea = rig .. "/Stay/选项可停留区域", background = root .. "/Backdrop", CompleteDelay = .5,
    },
    T.object { "Camera", at = t.cameraAt, rot = t.cameraRot, tag = t.mainTag,
      C.Camera { fieldOfView = t.fov or 34, nearClip = .3, farClip = 30, viewport = t.viewport,
                 background = { 1, .94, .82, 1 }, cullingMask = D.GAME_MASK & ~FOOD_MASK },
      T.object { "FoodCamera",
        C.Camera { orthographic = true, orthographicSize = t.foodSize or .5, nearClip = .05, farClip = 8, depth = 1,
                   clear = "Depth", viewport = t.viewport, cullingMask = FOOD_MASK },
        C.PhysicsRaycaster {} } },
    T.object { "Backdrop", at = BACK_AT, scale = BACK_SCALE, G.kitchen(BACK_AT, BACK_SCALE, TABLE_Y) },
    D.on_layer(T.object { "Table", at = G.RIG_AT, rot = { G.TILT, 180, 0 },
      C.FoodItemControl { _itemList = templatePaths, FoodGeneratePoint = rig .. "/Generate", FoodCamera = root .. "/Camera/FoodCamera",
                          MinX = MIN_X, MaxX = MAX_X, OptionTurn = { -G.TILT, 0, 0 } },
      T.object { "Generate", at = { -1, ROW_Y, 0 } },
      -- The board under the options and the mat under the plate lie flat, behind what stands on them.
      T.object { "Board", at = { -.4, ROW_Y, .6 }, rot = { -G.TILT, 0, 0 }, flat("board") },
      T.object { "Mat", at = PLATE_AT, rot = { -G.TILT, 0, 0 }, T.object { "Mesh", at = { 0, -.006, 0 }, flat("mat") } },
      T.object { "Plate", at = PLATE_AT,
        T.object { "Tilt", rot = { -G.TILT - PLATE_TURN, 0, 0 },
          T.object { "plate", rot = { PLATE_TURN, 0, 0 },
            flat("plate"),
            T.object { "盘子", at = { 0, .01, 0 }, C.BoxCollider { size = { 2 * P.PLATE_RADIUS, .04, 2 * P.PLATE_RADIUS } } },
            T.object { "Points", slots } } },
        T.object { "Hand", at = { P.PLATE_RADIUS - .02, 0, -.03 },
          C.Animator { controller = "minigame/摆盘/hand_moves" },
          T.object { "Model", at = { 1.5, 0, 0 },
            T.object { "Mesh", rot = { -G.TILT, 0, 0 }, flat("hand") } } } },
      T.object { "Stay", at = HOLDER_AT, scale = HOLDER_SCALE,
        T.object { "选项可停留区域", at = WHOLE_STAY_AT, scale = WHOLE_STAY_SCALE,
          C.BoxCollider { size = { 1, 1, 1 } } } },
      T.object { "Templates", templates } }, G.FOOD_LAYER),
  }
end

--- The scene's shared sparkle where a food lands.
function G.putEffects()
  return D.on_layer(T.object { "PutEffects", C.PutEffectPool { OriPutEffect = "PutEffects/Put" },
    T.object { "Put", active = false, fx.sparkles { name = "Sparks", loop = false, duration = .5, rate = 0,
                                                     bursts = { { time = 0, count = 14 } }, radius = .08,
                                                     size = { .012, .025 }, endSize = .1, play = false } } }, G.FOOD_LAYER)
end

return G
