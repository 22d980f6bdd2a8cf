-- One player's copy of Japanese chopping: its camera, the counter with the chopping block, the knife
-- and the chef's left hand on the food, the target lines, the food, piece and effect templates of the
-- five foods, and behind the block the belt of plates that take the dishes.
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.日式料理.rounds"
local P = require "minigame.日式料理.parts"
local fx = require "kit.fx"
local C = T.C

local G = {}

local FOODS = { "寿司", "厚蛋烧", "三文鱼", "叉烧肉", "炸猪排" }
local MESH = { ["寿司"] = "sushi", ["厚蛋烧"] = "omelette", ["三文鱼"] = "salmon", ["叉烧肉"] = "chashu", ["炸猪排"] = "cutlet" }
local M = "minigame/日式料理/"
-- Where the food lies on the block (its middle), and where the belt runs behind it.
local FOOD_AT = { .2, 0, 0 }
local BELT_AT = { 0, -.16, 1.3 }
-- The belt's waypoints along x: the plates start at 1 to 8, 10 and 12, stop at 12 for their dish, and
-- leave at the last, out of sight on the left.
local WAY_X = {}
for i = 0, 12 do WAY_X[#WAY_X + 1] = -2 + (12 - i) * .8 end
for _, x in ipairs { -2.8, -3.6, -4.4, -5.2, -6, -6.8, -8.6 } do WAY_X[#WAY_X + 1] = x end
-- The dish's slots for each food: a ring of eight, at the height its slices lie (or stand) at.
local SLOT = {
  ["寿司"] = { r = .5, y = .15, rz = 90 }, ["厚蛋烧"] = { r = .46, y = .2, rz = 0 }, ["三文鱼"] = { r = .46, y = .15, rz = 0 },
  ["叉烧肉"] = { r = .5, y = .16, rz = 90 }, ["炸猪排"] = { r = .44, y = .12, rz = 0 },
}

local function wayPoints()
  local list = {}
  for i, x in ipairs(WAY_X) do
    local p = P.beltAt(x)
    list[i] = { p[1], p[2] + .05, p[3] }
  end
  return list
end

local function plate(root)
  local groups = {}
  for g, food in ipairs(FOODS) do
    local s, slots = SLOT[food], {}
    for k = 0, 7 do
      local a = math.pi * .75 - k * math.pi * 2 / 8
      slots[k + 1] = T.object { "Slot" .. (k + 1), at = { s.r * math.cos(a), s.y, s.r * math.sin(a) },
        rot = { 0, 90 - math.deg(a), s.rz } }
    end
    groups[g] = T.object { food, slots }
  end
  local first = P.beltAt(WAY_X[1])
  return T.object { "Plate", at = { first[1], first[2] + .05, first[3] },
    C.PlateItem { WayPoints = wayPoints(), Speed = 1.7 },
    T.object { "Dish", at = { 0, .01, 0 }, scale = .3, C.MeshRenderer { mesh = M .. "plate" }, groups } }
end

local function piece(food)
  local cut = P.CUT[food]
  return T.object { food .. "块", active = false, C.ChopPieceItem { Type = food },
    T.object { "Part", C.MeshRenderer { mesh = M .. MESH[food] },
      C.TargetUvMapper { rimColor = fx.rgba(cut.rim), ringColor = fx.rgba(cut.ring), coreColor = fx.rgba(cut.core) },
      C.ShatterTool { IsAddForce = false, generationLimit = 20,
                      internalHullType = food == "炸猪排" and "LegacyHull" or "FastHull" } } }
end

local function effect(food)
  local c = P.CUT[food]
  return T.object { food .. "切", active = false,
    fx.splash { name = "Crumbs", play = false, startColor = fx.rgba(c.ring, .95), endColor = fx.rgba(c.rim, 0),
                bursts = { { time = 0, count = 14 } }, speed = { .5, .9 }, size = { .025, .045 }, gravity = { 0, -3, 0 } } }
end

--- A copy under `root` (its path from the scene's root); `t` has its player and its camera's pose.
function G.copy(root, name, t)
  local board = root .. "/Board"
  local foods, pieces, effects, foodPaths, piecePaths, effectPaths = {}, {}, {}, {}, {}, {}
  for i, food in ipairs(FOODS) do
    foods[i] = T.object { food, active = false, C.ChopFoodItem { Type = food } }
    foodPaths[i] = board .. "/Foods/" .. food
    pieces[i] = piece(food)
    piecePaths[i] = board .. "/Pieces/" .. food .. "块"
    effects[i] = effect(food)
    effectPaths[i] = board .. "/Effects/" .. food .. "切"
  end
  local hand = board .. "/FoodParent/Hand"
  return T.object { name, at = t.at, active = t.active,
    C.RiShiLiaoLiManager {
      PlayerCode = t.player, LittleGameType = "日式料理", TimeDataLits = R.paces, IsRound = false, IsExchange = false,
      ChopControl = board, PlateControl = root .. "/Belt", TotalDishCount = 10, CompleteDelay = .5,
      MainCamera = root .. "/Rig/Camera", ClickGuidePoint = board .. "/GuidePoint", backGround = root .. "/Backdrop",
      ArcadeData = R.arcade,
    },
    T.object { "Rig", at = { 0, 5.6, -4.4 }, rot = { 52, 0, 0 },
      T.object { "Camera", rot = t.cameraRoll, tag = t.mainTag,
        C.Camera { fieldOfView = t.fov or 27, nearClip = .3, farClip = 40, viewport = t.viewport,
                   background = { 1, .88, .72, 1 }, cullingMask = D.GAME_MASK } } },
    T.object { "Backdrop", C.MeshRenderer { mesh = M .. "wall", staticShadow = true }, at = { 0, -1.5, 5.2 } },
    T.object { "Counter", C.MeshRenderer { mesh = M .. "counter", staticShadow = true } },
    T.object { "Board",
      C["Pantrovia.LittleGame.RiShiLiaoLi.ChopControl"] {
        OriginalFoodItemList = foodPaths, LineControl = board .. "/Lines", Generator = board .. "/Pieces",
        EffectPool = board .. "/Effects", WorldCam = root .. "/Rig/Camera", ChopCameraPoint = board .. "/CameraPoint",
        FoodParent = board .. "/FoodParent", ChoppingBlock = board .. "/Block", Knife = board .. "/Knife",
        Hand = hand, HandPoint = hand .. "/Body/Point", HandAnim = hand, HandRenderer = hand .. "/Body/Model",
        CutEffect = hand .. "/Body/Ouch", ChopRange = { 1, 4 },
      },
      T.object { "Block", C.MeshRenderer { mesh = M .. "block" } },
      T.object { "FoodParent", at = FOOD_AT,
        T.object { "Hand", C.Animator { controller = M .. "hand" },
          T.object { "Body",
            T.object { "Model", C.MeshRenderer { mesh = M .. "hand" } },
            T.object { "Point", at = { -.35, .05, 0 } },
            fx.splash { name = "Ouch", at = { 0, .05, 0 }, play = false, startColor = fx.rgba(0xffe04a), endColor = fx.rgba(0xff8a3a, 0),
                        bursts = { { time = 0, count = 16 } }, speed = { .6, 1.1 }, size = { .04, .07 }, gravity = { 0, -1, 0 } } } } },
      T.object { "Lines", at = FOOD_AT, C.ChopLineControl { LineObj = board .. "/Lines/Line", LineParent = board .. "/Lines/Set" },
        C.ObjectPosition { _list = { { _desc = "正交", _localPosition = { FOOD_AT[1], .012, 0 } },
                                     { _desc = "初始", _localPosition = { FOOD_AT[1], .016, 0 } } } },
        T.object { "Line", active = false, C.MeshRenderer { mesh = M .. "line", castShadows = false } },
        T.object { "Set" } },
      T.object { "Knife", at = { 1.1, .95, -.2 }, rot = { -12, 28, 0 }, C.MeshRenderer { mesh = M .. "knife" } },
      -- Its up axis is the way a food comes in (from the belt's side); its right axis the way it comes
      -- in on a turned half, from the player's right.
      T.object { "CameraPoint", rot = t.arrival },
      T.object { "GuidePoint", at = { FOOD_AT[1] + .45, .45, FOOD_AT[3] } },
      T.object { "Foods", foods },
      T.object { "Pieces", C.ChopFoodGenerator { ChopPieceItemList = piecePaths }, pieces },
      T.object { "Effects", C.ChopEffetPool { OriEffectList = effectPaths }, effects },
    },
    T.object { "Belt", at = BELT_AT,
      C.MeshRenderer { mesh = M .. "belt", materials = { "", M .. "belt" } },
      C.PlateControl { Plate = root .. "/Belt/Plate", WaitIndex = 12, ConveyorBeltRenderer = root .. "/Belt", BeltMoveOffset = 1 },
      plate(root) },
  }
end

return G
