-- One player's copy of the sandwich game: its camera looking down onto the counter, with the camera of
-- the grid and of a held ingredient on its first child; the plate that slides in for each order and out
-- with the sandwich; the grid of ten cells, each with its stack of three copies; and, far aside, the
-- order bubble under a camera of its own. The kitchen stands behind.
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.三明治.rounds"
local P = require "minigame.三明治.parts"
local fx = require "kit.fx"
local C = T.C

local G = {}

-- The layers: the grid's copies (drawn by the grid's camera), a held copy, and the bubble.
G.GRID_LAYER, G.HELD_LAYER, G.TIP_LAYER = 11, 16, 10
local GRID_MASK = (1 << G.GRID_LAYER) | (1 << G.HELD_LAYER)
local MAIN_MASK = D.GAME_MASK & ~GRID_MASK & ~(1 << G.TIP_LAYER)

G.TILT = 60
-- The split screen's fixed pose of the cameras on wide screens; a whole screen's camera looks at the
-- same middle of the counter, from nearer, raised along its own up so that the counter stands lower on
-- the screen and the bubble over the plate comes up below the race bar. The plate and the grid stand
-- about that middle.
G.HALF_AT = { 0, 1.68, .83 }
local WHOLE_NEAR, WHOLE_LIFT = { 0, 1.25, .62 }, .18
local tilt = math.rad(G.TILT)
G.WHOLE_AT = { 0, WHOLE_NEAR[2] + WHOLE_LIFT * math.cos(tilt), WHOLE_NEAR[3] - WHOLE_LIFT * math.sin(tilt) }

-- The ingredients, in their types' order, each with its model and its half thickness.
G.INGREDIENTS = {
  { "白面包", "white_bread", P.BREAD_HALF }, { "绿面包", "green_bread", P.BREAD_HALF },
  { "三角面包", "triangle_bread", P.BREAD_HALF }, { "黄瓜片", "cucumber", P.FILLING_HALF },
  { "西红柿", "tomato", P.FILLING_HALF }, { "包菜丝", "cabbage", P.FILLING_HALF },
  { "黄奶酪", "yellow_cheese", P.FILLING_HALF }, { "粉奶酪", "pink_cheese", P.FILLING_HALF },
  { "香肠片", "sausage", P.FILLING_HALF }, { "培根", "bacon", P.FILLING_HALF },
}
-- The grid: five cells across and two deep, left of the plate; three copies a stack.
local COLUMNS, PITCH, GRID_X, GRID_Z, COPIES = 5, .17, -.06, -.04, 3
local PLATE_AT, PLATE_SCALE = { -.48, 0, -.13 }, .72
-- The squash comes on fast and settles: a steep start easing into its end.
local PRESS_CURVE = { path = "", property = "", keys = { { time = 0, value = 0, inTangent = 0, outTangent = 2.4 },
                                                         { time = 1, value = 1, inTangent = 0, outTangent = 0 } } }
-- The backdrop's holder stands where the split screen puts it, in both modes.
local BACK_AT, BACK_SCALE = { .22, -.91, .56 }, { 1.5245, 1.3224, 1.5245 }
-- The bubble's space is in pixels of a 720-high screen; the bubble stands over the plate.
-- It stands this far above the plate, whichever way the screen's half turns it.
local TIP_SIZE, BUBBLE_AT, BUBBLE_SIZE, BUBBLE_LIFT = 360, { 500, 150, 0 }, 120, 190
local COLUMN_FROM, COLUMN_STEP = -52, 34

local function model(mesh, extra)
  local r = { mesh = "minigame/三明治/" .. mesh }
  for k, v in pairs(extra or {}) do r[k] = v end
  return C.MeshRenderer(r)
end

function G.ingredient(name, active, layer, objectName, at)
  for _, g in ipairs(G.INGREDIENTS) do
    if g[1] == name then
      return D.on_layer(T.object { objectName or name, active = active, at = at,
        C.IngredientItem { Type = name, HalfHeight = g[3] },
        T.object { "Model", model(g[2]) } }, layer or 0)
    end
  end
end

--- A copy under `root` (its path from the scene's root); `t` holds its player, its cameras and where its
--- bubble's space lies.
function G.copy(root, name, t)
  local cells, cellPaths = {}, {}
  for i, g in ipairs(G.INGREDIENTS) do
    -- In reading order: the breads first along the back row (the camera looks along -z, its right is -x).
    local col, row = (i - 1) % COLUMNS, 1 - (i - 1) // COLUMNS
    local copies = {}
    for k = 1, COPIES do
      -- The top copy is offered first.
      copies[k] = G.ingredient(g[1], true, G.GRID_LAYER, "Copy" .. k, { 0, .012 + (COPIES - k) * (2 * g[3] + .004), 0 })
    end
    cellPaths[i] = root .. "/Grid/Cell" .. i
    cells[i] = T.object { "Cell" .. i, at = { GRID_X + (COLUMNS - 1 - col) * PITCH, 0, GRID_Z - row * PITCH }, layer = G.GRID_LAYER,
      C.OptionGridCollider { Type = g[1], PropCam = root .. "/Camera/PropCamera", MakeSandwichControl = root .. "/Maker" },
      C.BoxCollider { center = { 0, .04, 0 }, size = { PITCH * .95, .1, PITCH * .95 } },
      T.object { "Tray", model("tray", { castShadows = false }) },
      copies }
  end
  local tip = root .. "/Tip"
  return T.object { name, at = t.at, active = t.active,
    C.SandwichManager {
      PlayerCode = t.player, LittleGameType = "做三明治", TimeDataLits = R.paces, IsRound = true, IsExchange = false,
      DifficaltySetting = R.difficulties, DifficaltyRoundSetting = R.sets, ArcadeDifficaltySetting = R.difficulties,
      ArcadeRoundPair = R.arcadePairs, CompleteDelay = .5, MainCamera = root .. "/Camera",
      PropCamera = root .. "/Camera/PropCamera", TipCamera = tip .. "/TipCamera", IngredientOptionsControl = root .. "/Grid",
      MakeSandwichControl = root .. "/Maker", backGround = root .. "/Backdrop",
    },
    T.object { "Camera", at = t.cameraAt, rot = t.cameraRot, tag = t.mainTag,
      C.Camera { fieldOfView = 34, nearClip = .1, farClip = 20, viewport = t.viewport, background = { 1, .94, .82, 1 },
                 cullingMask = MAIN_MASK },
      T.object { "PropCamera",
        C.Camera { fieldOfView = 34, nearClip = .1, farClip = 20, depth = 1, clear = "Depth", viewport = t.viewport,
                   cullingMask = GRID_MASK },
        C.PhysicsRaycaster {} } },
    T.object { "Backdrop", at = BACK_AT, scale = BACK_SCALE, require("littlegame.摆盘.table").kitchen(BACK_AT, BACK_SCALE, 0) },
    T.object { "Maker",
      C.MakeSandwichControl { Plate = root .. "/Plate", SandwithItem = root .. "/Plate/Sandwich",
                              FinishedPartsParent = root .. "/Plate/Finished", PressStrength = .15,
                              PressCurve = PRESS_CURVE,
                              MainCam = root .. "/Camera", ShowSandwichItemControl = tip .. "/Order", PlayerCode = t.player } },
    -- Where the plate stands while an order is made: the bubble stands over it.
    T.object { "PlateSpot", at = PLATE_AT },
    T.object { "Plate", at = PLATE_AT, rot = { 0, -90, 0 },
      T.object { "Model", scale = PLATE_SCALE, C.MeshRenderer { mesh = "minigame/摆盘/plate" } },
      T.object { "盘子", at = { 0, .05, 0 }, C.BoxCollider { size = { .36, .12, .36 } } },
      T.object { "Sandwich", at = { 0, .01, 0 }, C.SandwichItem { UILayer = G.TIP_LAYER } },
      T.object { "Finished", at = { 0, .01, 0 } } },
    T.object { "Grid",
      C.IngredientOptionsControl { GridList = cellPaths, MakeSandwichControl = root .. "/Maker" },
      cells },
    D.on_layer(T.object { "Tip", at = t.tipAt,
      T.object { "TipCamera", at = { 0, 0, -300 }, rot = t.tipRot,
        C.Camera { orthographic = true, orthographicSize = TIP_SIZE, nearClip = 1, farClip = 600, depth = 2, clear = "Depth",
                   viewport = t.viewport, cullingMask = 1 << G.TIP_LAYER } },
      T.object { "Order", C.ShowSandwichItemControl { SandwichItem = tip .. "/Order/Bubble/Sandwich", FirstPoint = tip .. "/Order/Bubble/First",
                                                      SecondPoint = tip .. "/Order/Bubble/Second", Bubble = tip .. "/Order/Bubble",
                                                      MakeSandwichControl = root .. "/Maker", TipCamera = tip .. "/TipCamera",
                                                      AnchorCamera = root .. "/Camera", Anchor = root .. "/PlateSpot",
                                                      AnchorLift = BUBBLE_LIFT },
        T.object { "Bubble", at = BUBBLE_AT,
          T.object { "Model", scale = BUBBLE_SIZE, at = { 0, 0, 40 }, C.MeshRenderer { mesh = "minigame/三明治/bubble", castShadows = false } },
          T.object { "Sandwich", at = { 0, COLUMN_FROM, 0 }, C.SandwichItem { UILayer = G.TIP_LAYER } },
          T.object { "First", at = { 0, COLUMN_FROM, 0 }, rot = { -65, 0, 0 } },
          T.object { "Second", at = { 0, COLUMN_FROM + COLUMN_STEP, 0 }, rot = { -65, 0, 0 } } } } }, G.TIP_LAYER),
  }
end

--- The scene's pools: the layers' copies (far below the counter) and the sparkle of a new ingredient.
function G.pools()
  local templates, paths = {}, {}
  for i, g in ipairs(G.INGREDIENTS) do
    templates[i] = G.ingredient(g[1], false, 0)
    paths[i] = "IngredientPool/" .. g[1]
  end
  return {
    T.object { "IngredientPool", at = { 0, -50, 0 }, C.IngredientPool { OriIngredientList = paths }, templates },
    D.on_layer(T.object { "AppearEffects", C.IngredientAppearEffectPool { OriAppearEffect = "AppearEffects/Appear" },
      T.object { "Appear", active = false, fx.sparkles { name = "Sparks", loop = false, duration = .5, rate = 0,
                                                         bursts = { { time = 0, count = 16 } }, radius = .08, size = { .012, .03 },
                                                         endSize = .12, play = false } } }, G.GRID_LAYER),
  }
end

return G
