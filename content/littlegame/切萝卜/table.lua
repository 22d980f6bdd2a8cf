-- One player's copy of knife row: its camera in front of the chopping table, the table with its marks,
-- the knife that sweeps over it on its turning holder, the row's carrier with its four slot layouts, and
-- the three vegetables' templates. Each vegetable's child named with "[切的目标]" is what the blade meets.
local T = require "kit.template"
local D = require "minigame.displays"
local R = require "littlegame.切萝卜.rows"
local fx = require "kit.fx"
local C = T.C

local G = {}

-- The vegetables, a tenth of swipe cut's, lying along the table.
local KINDS = { { "白菜", "cabbage", 0, 0xc8ec90 }, { "茄子", "eggplant", 90, 0x7b3fa0 }, { "胡萝卜", "carrot", 90, 0xff7a1c } }
local SIZE, MARKS = .1, 5
-- The kitchen behind the table, and the utensils hanging from its lower shelf's hooks (0.505 over the
-- table's top, the screen showing -x on its right): each its mesh, its hook, and how it hangs from it:
-- the ladles lie along +z and turn handle up, the mitt lies flat and turns cuff up, the whisk stands
-- handle up.
local KITCHEN_Z, HOOK_Y = -.45, .505
local HANGING = { { "kitchen/mitt", -.45, { -90, 0, 0 }, .085 }, { "做菜/订单UI/助手/ladle", .45, { 90, 0, 0 }, .02 },
                  { "food/whisk", .57, { 0, 0, 0 }, .15 }, { "做菜/订单UI/助手/ladle", .69, { 90, 0, 0 }, .02 } }

local function vegetable(root, i, v)
  local path = root .. "/Templates/" .. v[1]
  return T.object { v[1], active = false,
    C.QieLuoBoItem { Trans = path .. "/Body", Effect = path .. "/Juice" },
    T.object { "Body", at = { 0, .045, 0 }, rot = { 0, 0, v[3] }, scale = SIZE, C.MeshRenderer { mesh = "minigame/切蔬菜/" .. v[2] } },
    T.object { "[切的目标]", at = { 0, .045, 0 }, layer = 2, C.BoxCollider { isTrigger = true, size = { .07, .09, .12 } } },
    fx.splash { name = "Juice", active = false, at = { 0, .06, 0 }, scale = .6, startColor = fx.rgba(v[4], .95), endColor = fx.rgba(v[4], 0) },
  }
end

local function slots(name, xs)
  local list = {}
  for i, x in ipairs(xs) do list[i] = T.object { name .. i, at = { x, 0, 0 } } end
  return T.object { name, list }
end

--- A copy under `root` (its path); `t` holds its player and its camera's pose.
function G.copy(root, name, t)
  local templates = {}
  for i, v in ipairs(KINDS) do templates[i] = vegetable(root, i, v) end
  local marks = {}
  for i = 1, MARKS do marks[i] = T.object { "Mark" .. i, active = false, C.MeshRenderer { mesh = "minigame/切萝卜/mark" } } end
  local function paths(layout, n)
    local list = {}
    for i = 1, n do list[i] = root .. "/Row/" .. layout .. "/" .. layout .. i end
    return list
  end
  local knife = root .. "/Knife"
  local hanging = {}
  for i, h in ipairs(HANGING) do
    hanging[i] = T.object { "Hanging" .. i, at = { h[2], HOOK_Y - h[4], .07 }, rot = h[3],
                            C.MeshRenderer { mesh = h[1], staticShadow = true } }
  end
  return T.object { name, active = t.active,
    C.QieLuoBoGameManager {
      PlayerCode = t.player, LittleGameType = "切萝卜", TimeDataLits = R.paces, IsRound = false, IsExchange = false,
      MainCamera = root .. "/Camera", QieLuoBoDatas = R.ranks(), ArcadeData = R.arcade(), KnifeControl = knife,
      InitObjs = { root .. "/Templates/白菜", root .. "/Templates/茄子", root .. "/Templates/胡萝卜" },
      MoveTrans = root .. "/Row", InitPoint = root .. "/OnTable", OutPoint = root .. "/OffTable",
      InitPoint_Two = paths("Two", 2), InitPoint_Three = paths("Three", 3),
      InitPoint_Five_QieZi = paths("FiveEggplant", 5), InitPoint_Five_LuoBo = paths("Five", 5),
    },
    T.object { "Camera", at = t.cameraAt, rot = t.cameraRot, tag = t.mainTag,
      C.Camera { orthographic = true, orthographicSize = t.size or .4, nearClip = .05, farClip = 10, viewport = t.viewport,
                 background = { .99, .93, .82, 1 }, cullingMask = D.GAME_MASK } },
    -- The row is chopped in a kitchen: tiles, shelves and hanging utensils behind the table, the counter
    -- under it. Nothing of it moves.
    T.object { "Kitchen", at = { 0, 0, KITCHEN_Z }, C.MeshRenderer { mesh = "minigame/切萝卜/kitchen", staticShadow = true }, hanging },
    T.object { "Desk", C.MeshRenderer { mesh = "minigame/切萝卜/table" },
      C.QieLuoBoCutTrace { CutTraceAll = root .. "/Desk/Marks", DeskEffects = root .. "/Desk/Dust", CutEffects = root .. "/Desk/Dust" },
      T.object { "Marks", marks }, -- A puff of pale wood dust where the blade strikes.
      fx.smoke { name = "Dust", active = false, at = { 0, .01, 0 }, rate = 20, scale = .4,
                 startColor = fx.rgba(0xfff1d8, .4), endColor = fx.rgba(0xffffff, 0) } },
    T.object { "OnTable", at = { 0, 0, 0 } }, T.object { "OffTable", at = { -1.4, 0, 0 } },
    T.object { "Row", at = { -1.4, 0, 0 },
      slots("Two", { -.2, .2 }), slots("Three", { -.3, 0, .3 }), slots("FiveEggplant", { -.4, -.2, 0, .2, .4 }),
      slots("Five", { -.4, -.2, 0, .2, .4 }) },
    T.object { "Templates", templates },
    T.object { "Knife", at = { 0, .22, 0 },
      C.QieLuoBoKnifeControl { Knife = knife, KnifeAnima = knife .. "/Turner/Fix/Blade", KnifeJudgePoint = knife .. "/Judge",
                               CutTrace = root .. "/Desk", Desk = root .. "/Desk", KnifeTrigger = knife .. "/Judge/Trigger",
                               LeftPoint = root .. "/Left", RightPoint = root .. "/Right" },
      T.object { "Turner", rot = { 0, -90, -90 },
        T.object { "Fix", rot = { -90, -180, -90 },
          T.object { "Blade", C.Animator { controller = "minigame/切萝卜/knife_chops" },
            T.object { "Model", at = { -.1, 0, .02 }, rot = { 0, 90, 180 }, C.MeshRenderer { mesh = "minigame/切萝卜/knife" } } } } },
      T.object { "Judge",
        T.object { "Trigger", at = { 0, -.17, 0 }, layer = 2,
          C.BoxCollider { isTrigger = true, size = { .02, .12, .3 } }, C.QieLuoBoTrigger { KnifeControl = knife, BoxCollider = knife .. "/Judge/Trigger" } } } },
    T.object { "Left", at = { -.5, .22, 0 } }, T.object { "Right", at = { .5, .22, 0 } },
  }
end

return G
