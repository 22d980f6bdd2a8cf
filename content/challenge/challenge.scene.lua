-- The cook challenge: the player's chef against a computer chef on a stage. The audience looks along -z
-- at a round stage before a red curtain; at its back on the player's side (+x, the screen's left) stands
-- the player's kitchen with its six stations and the stage's own four worn cookers, on the other side
-- the opponent's cooking cart. The cooks meet in the middle for the opening, the VS and the dish show;
-- spotlights sweep the stage; a mask darkens it round its lit middle; the coins of a win rain down over
-- the front of the stage. The screens (the black passes, the VS panel, the comparison, the result panel,
-- the cook timer with the opponent's window) are on the challenge's canvas.
local T = require "kit.template"
local fx = require "kit.fx"
local W = require "frontend.widgets"
local P = require "restaurant.poses"
local L = require "challenge.layout"
local C = T.C

local CAM = "Main Camera"
local ROOT = "(厨师挑战)厨师挑战2级"
local UI = "Canvas/"
local centre = { .5, .5 }
local art = "challenge/ui/"
local theme = "ui/theme/"

-- The kitchen module on the player's side, and its poses: the first view of the cooking is the row point
-- of its board, as in the restaurant.
local kitchen = T.extend(require "kitchen.western", { at = L.kitchen })
local kx, ky, kz = L.kitchen[1], L.kitchen[2], L.kitchen[3]
local function kitchenPose(name, dx)
  local at = kitchen.children[1].children[2].transform.position
  return P.pose(name, { kx + at[1] + (dx or 0), ky + at[2], kz + at[3] }, { 38, 180 }, 20)
end
-- Seen from the audience: the whole stage, its middle where the cooks meet, the close view of the
-- chef at the end, and the kitchen's own.
local poses = {
  P.look("舞台全景", { .6, 1.1, -.6 }, { 12, 180 }, 11, 24),
  P.look("开场", { 0, .75, 0 }, { 10, 180 }, 6.2, 22),
  P.look("展示菜品", { -.1, .7, .2 }, { 12, 180 }, 5.4, 22),
  P.look("结束表现", { .2, .8, 2.8 }, { 10, 180 }, 6, 22),
  P.look("角色特写", { 1.01, .8, 2.91 }, { 8, 180 }, 5.2, 22),
  P.look("对手做菜", { L.aiCook[1], .8, L.aiCook[3] + .3 }, { 16, 180 }, 3, 22),
  kitchenPose("开始做菜"), kitchenPose("着火结束"), kitchenPose("厨师灭火", 1.2),
}
for _, p in ipairs(poses) do p._backgroundColor = { .29, .17, .22, 1 } end
local function pose(name)
  for _, p in ipairs(poses) do if p._desc == name then return p end end
end
local function euler(p) return p._angle end

-- A camera standing at one of the poses.
local function camera(name, p, t)
  t = t or {}
  return T.object { name, at = p._position, rot = euler(p), active = t.active, tag = t.tag,
    C.Camera { enabled = t.enabled, fieldOfView = p._fieldofView, nearClip = .3, farClip = 60, depth = t.depth or 0,
               background = { .29, .17, .22, 1 }, cullingMask = t.mask, clear = t.clear },
    t.components or {}, t.children or {} }
end

-- The filming cameras of the panels: far from nothing, each draws only its cook's layer (the chef 17,
-- the AI 15) into a picture, against a clear background.
local function filming(name, at, rot, mask, extra)
  return T.object { name, at = at, rot = rot,
    C.Camera { enabled = false, fieldOfView = 22, nearClip = .2, farClip = 20, depth = -5, cullingMask = mask,
               background = { 1, 1, 1, 0 } },
    extra or {} }
end
local CHEF_LAYER, AI_LAYER = 1 << 17, 1 << 15
-- The AI camera's snapshots by level: its VS portrait ("1" to "5"), and the comparison's, cooking at its
-- cart or holding its dish up ("做菜N", "捧菜N").
local aiShots = {}
for i = 1, 5 do
  -- Far enough back for the tallest (the bunny's ears) to show whole, hat and all.
  aiShots[#aiShots + 1] = P.look(tostring(i), { -1.004 + L.bodyOffset, .68, 0 }, { 4, 180 }, 4.9, 22)
  aiShots[#aiShots + 1] = P.look("做菜" .. i, { L.aiCook[1], .8, L.aiCook[3] + .2 }, { 10, 180 }, 4.4, 22)
  aiShots[#aiShots + 1] = P.look("捧菜" .. i, { L.aiHold[1], .8, L.aiHold[3] }, { 6, 180 }, 4.6, 22)
end
for _, p in ipairs(aiShots) do p._camera = nil end

-- ---- the stage ----
local function beam(name, at, rz, delay)
  return T.object { name, at = at, rot = { 0, 0, rz }, active = false,
    C.Animator { controller = "challenge/beam_sweep" },
    T.object { "Lamp", C.MeshRenderer { mesh = "challenge/lamp", castShadows = false } },
    T.object { "Beam", C.MeshRenderer { mesh = "challenge/beam", castShadows = false, receiveShadows = false } },
    fx.sparkles { name = "Dust", at = { 0, -3.4, 0 }, rate = 6 },
  }
end
local stage = T.object { "Stage",
  T.object { "Floor", C.MeshRenderer { mesh = "challenge/stage", staticShadow = true },
    C.BoxCollider { center = { 0, .05, 0 }, size = { 9, .1, 9 } } },
  T.object { "Curtain", at = { .5, 0, L.curtainZ }, C.MeshRenderer { mesh = "challenge/curtain", castShadows = false } },
  T.object { "AICart", at = L.aiCart, C.MeshRenderer { mesh = "challenge/cart" } },
  -- The drink cooker on the opponent's side, one a restaurant kind.
  T.object { "AIDrink", at = { L.aiCart[1] + .25, .86, L.aiCart[3] - .1 },
    T.object { "Western", C.MeshRenderer { mesh = "kitchen/cookers/cola_machine" } } },
  T.object { "SpotLights", at = { 0, 5.2, .6 },
    C.Animator { controller = "challenge/lights" },
    C.OpeningSpotLightControl { SpotLightsAnim = "Stage/SpotLights",
      LightEffectList = { "Stage/SpotLights/Left", "Stage/SpotLights/Right" } },
    beam("Left", { 2.2, 0, 0 }, 14), beam("Right", { -2.2, 0, 0 }, -14),
  },
  -- The dish show's own light, straight down on the middle.
  T.object { "ShowLight", at = { 0, 5.2, .2 },
    C.ChallengeSpotLightControl { Effect = "Stage/ShowLight/Glow", ChangeRenderers = { "Stage/ShowLight/Beam" } },
    T.object { "Beam", C.MeshRenderer { mesh = "challenge/beam", castShadows = false, receiveShadows = false } },
    fx.sparkles { name = "Glow", at = { 0, -4.2, 0 }, rate = 18, active = false },
  },
  -- The coins of a win rain from above the front of the stage, where the chef stands.
  T.object { "CoinRain", at = { 1.0, 2.4, 3.1 },
    C.CoinGenerator { OriCoinObj = "金币/雨金币", TotalCoinNum = 200, MainCamera = CAM, UICamera = "UICamera",
      CoinEffectList = { "金币/飞金币1", "金币/飞金币2", "金币/飞金币3", "金币/飞金币4" } } },
}

-- ---- the screens ----
-- A cook filmed live, over a backdrop of its side's colour, in its frame.
local function live(name, at, size, frame, backdrop)
  -- The card has the frame's rounded shape; the camera films on a clear background over it.
  return W.image(name, art .. "frame_fill", centre, at, { size[1] + 20, size[2] + 20 }, { color = backdrop or { 1, .94, .82, 1 }, children = {
    T.object { "Picture", W.rect(centre, { 0, 0 }, size), C.RawImage { raycastTarget = false } },
    W.image("Frame", art .. frame, centre, { 0, 0 }, { size[1] + 20, size[2] + 20 }) } })
end
local function side(name, isPlayer, x)
  local path = UI .. "Result/" .. name .. "/"
  local heads = {}
  for i = 1, 5 do heads[i] = "副本/厨师挑战/heads/AI" .. i end
  return W.image(name, art .. (isPlayer and "side_player" or "side_ai"), centre, { x, 40 }, { 330, 420 }, { type = "Sliced",
    active = false,
    components = { C.ShowSideControl { WinMark = path .. "WinMark", ScrollItems = path .. "Score", Head = path .. "Head",
                                       AIHead = path .. "AIHead", WinEffect = path .. "Glow", AIHeads = heads } },
    children = {
      T.object { "Head", W.rect(centre, { 0, 95 }, { 170, 170 }), C.RawImage {} },
      W.image("AIHead", nil, centre, { 0, 95 }, { 170, 170 }, { active = false, preserveAspect = true }),
      W.image("HeadFrame", art .. (isPlayer and "frame_player" or "frame_ai"), centre, { 0, 95 }, { 190, 190 }),
      -- The rolling number: a strip of numbers seen through a window.
      T.object { "Score", W.rect(centre, { 0, -90 }, { 200, 110 }),
        C.ScrollItemsControl { Scroller = path .. "Score/Window/Strip", NumObj = path .. "Score/Window/Strip/Num",
                               TotalCount = 12, GlowEffect = path .. "Score/Glow" },
        W.image("Back", theme .. "counter", centre, { 0, 0 }, { 200, 100 }, { type = "Sliced" }),
        T.object { "Window", W.rect(centre, { 0, 0 }, { 190, 90 }), C.Mask {}, C.Image { color = { 1, 1, 1, 0 } },
          T.object { "Strip", W.rect(centre, { 0, 0 }, { 190, 90 }),
            W.text("Num", "0", centre, { 0, -98 }, { 190, 90 }, { fontSize = 72, alignment = "MiddleCenter" }) } },
        W.image("Glow", theme .. "star", centre, { 110, 40 }, { 70, 70 }, { active = false }),
      },
      W.image("WinMark", art .. "win", centre, { 120, 180 }, { 150, 150 }, { active = false }),
      W.image("Glow", "frontend/loading_art/glow", { .5, .5 }, { 0, 0 }, { 520, 620 }, { active = false, color = { 1, .85, .3, .8 } }),
    } })
end

-- Under the corner button and the coin bar (20), over the kitchen's own panels.
local canvas = T.object { "Canvas", C.RectTransform {}, C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, sortingOrder = 15 },
  C.CookChallengeUIManager { BlackBg = UI .. "Black", _showChallengeResultControl = UI .. "Result", _timeCounter = UI .. "Timer",
                             _showVSControl = UI .. "VS", _showDoneOneDishResult = UI .. "Done", BackBtn = UI .. "Back",
                             OpponentCamera = "Filming/OpponentCam", OpponentImage = UI .. "Timer/Counter/Opponent/Picture" },
  -- The stage mask: the darkness round the lit middle of the stage, over the whole screen but under the
  -- corner button and the coin bar.
  W.group("StageMask", { W.full("Img", art .. "mask") }, { fill = true,
    components = { C.StageMaskControl { Imgs = { UI .. "StageMask/Img" } } } }),
  -- The cook timer, with the opponent's window below it: the opponent filmed cooking at its cart.
  W.group("Timer", {
    W.group("Counter", {
      W.image("Pill", art .. "timer", centre, { 0, 0 }, { 210, 82 }, { type = "Sliced" }),
      W.text("Time", "0s", centre, { 8, 0 }, { 190, 80 }, { fontSize = 50, alignment = "MiddleCenter" }),
      live("Opponent", { 0, -150 }, { 190, 190 }, "frame_ai", { 1, .82, .78, 1 }),
    }, { scale = 0 }),
  }, { anchor = { 1, 1 }, pos = { -150, -170 }, components = { C.ChallengeTimeCounter { TimeText = UI .. "Timer/Counter/Time" } } }),
  -- The VS panel.
  W.group("VS", {
    live("Player", { -330, 0 }, { 480, 480 }, "frame_player", { .74, .87, 1, 1 }),
    live("AI", { 330, 0 }, { 480, 480 }, "frame_ai", { 1, .82, .78, 1 }),
    W.image("Badge", art .. "vs", centre, { 0, 0 }, { 300, 220 }, { active = false }),
  }, { fill = true, active = false, components = { C.ShowVSControl { PlayerCam = "Filming/VSChef", AICamera = "Filming/VSAI",
        PlayerImgTrans = UI .. "VS/Player", AIImgTrans = UI .. "VS/AI", VSEffect = UI .. "VS/Badge" } } }),
  -- The comparison of a finished dish: the dish above, both cooks below with a check for each finished,
  -- over the kitchen dimmed (and the clock with its window on the opponent), so the cooks' cards read as
  -- a screen of their own rather than lying on the pot.
  W.group("Done", {
    W.full("Dim", nil, { color = { .16, .08, .12, .6 } }),
    W.image("DishBack", theme .. "panel", centre, { 0, 250 }, { 220, 200 }, { type = "Sliced" }),
    W.image("Dish", nil, centre, { 0, 250 }, { 180, 180 }, { preserveAspect = true }),
    live("Player", { -300, -40 }, { 400, 400 }, "frame_player", { .74, .87, 1, 1 }),
    live("AI", { 300, -40 }, { 400, 400 }, "frame_ai", { 1, .82, .78, 1 }),
    W.image("LeftBoard", art .. "check", centre, { -300, -280 }, { 130, 130 }, { children = {
      fx.sparkles { name = "Effect", rate = 0, loop = false, duration = 1, bursts = { { time = 0, count = 24 } }, play = false, scale = 400 } } }),
    W.image("RightBoard", art .. "check", centre, { 300, -280 }, { 130, 130 }, { children = {
      fx.sparkles { name = "Effect", rate = 0, loop = false, duration = 1, bursts = { { time = 0, count = 24 } }, play = false, scale = 400 } } }),
  }, { fill = true, active = false, components = { C.ShowDoneOneDishResult { DishImg = UI .. "Done/Dish", PlayerPoint = "Filming/DonePoint",
        PlayerCam = "Filming/DoneChef", AICamera = "Filming/DoneAI", PlayerImg = UI .. "Done/Player/Picture", AIImg = UI .. "Done/AI/Picture",
        LeftBoard = UI .. "Done/LeftBoard", RightBoard = UI .. "Done/RightBoard",
        LeftCheckMarkEffect = UI .. "Done/LeftBoard/Effect", RightCheckMarkEffect = UI .. "Done/RightBoard/Effect" } } }),
  -- The result panel.
  W.group("Result", {
    W.full("Dim", nil, { color = { .16, .08, .12, .6 } }),
    side("Our", true, -330), side("Against", false, 330),
    W.group("Dishes", {
      T.object { "Dish1", W.rect(centre, { 0, 60 }, { 200, 200 }),
        C.DishScoreShower { DishImg = UI .. "Result/Dishes/Dish1/Img" },
        W.image("Back", theme .. "panel", centre, { 0, 0 }, { 220, 220 }, { type = "Sliced" }),
        W.image("Img", nil, centre, { 0, 0 }, { 180, 180 }, { preserveAspect = true }) },
    }, { fill = true, active = false }),
    W.group("Time", {
      W.image("Back", theme .. "panel", centre, { 0, 0 }, { 560, 110 }, { type = "Sliced" }),
      W.text("Ours", "0s", centre, { -150, 0 }, { 200, 90 }, { fontSize = 54, alignment = "MiddleCenter" }),
      W.image("Clock", theme .. "ring", centre, { 0, 0 }, { 80, 80 }),
      W.text("Theirs", "0s", centre, { 150, 0 }, { 200, 90 }, { fontSize = 54, alignment = "MiddleCenter" }),
    }, { pos = { 0, -250 }, active = false }),
  }, { fill = true, active = false, components = { C.ShowChallengeResultControl { BlackBg = UI .. "Result/Dim",
        OurSide = UI .. "Result/Our", AgainstSide = UI .. "Result/Against", TimeResult = UI .. "Result/Time",
        OurSideTime = UI .. "Result/Time/Ours", AgainstSideTime = UI .. "Result/Time/Theirs", PurpleFont = "quicksand",
        OrangeFont = "quicksand", DishScoreParent = UI .. "Result/Dishes", DishScoreList = { UI .. "Result/Dishes/Dish1" } } } }),
  -- The red alarm shine and the blocker of the challenge's fire.
  W.full("Shine", art .. "shine", { active = false }),
  W.full("Block", nil, { active = false, color = { 0, 0, 0, 0 }, touch = true }),
  -- The way back to the restaurant at any moment.
  W.image("Back", "frontend/common/button_back", { 0, 0 }, { 80, 76 }, { 100, 100 }, { touch = true, components = { C.CommonUIButtonBase {} } }),
  -- The black image of the passes, over everything but taking no touch.
  W.full("Black", nil, { color = { 0, 0, 0, 0 } }),
}

local filmingRig = T.object { "Filming",
  -- The chef stands taller than the opponents: its cameras stand further back, so its hat shows whole.
  filming("VSChef", P.look("", { 1.05, .72, 0 }, { 4, 180 }, 5.0)._position, { 4, 180, 0 }, CHEF_LAYER),
  filming("VSAI", { -1.5, .85, 4.4 }, { 4, 180, 0 }, AI_LAYER, C.ObjectPosition { _list = aiShots }),
  filming("DoneChef", P.look("", { L.donePoint[1], .72, L.donePoint[3] }, { 4, 180 }, 4.2)._position, { 4, 180, 0 }, CHEF_LAYER),
  filming("DoneAI", { L.aiHold[1], .85, 3.4 }, { 4, 180, 0 }, AI_LAYER, C.ObjectPosition { _list = aiShots }),
  -- The opponent's window: at its cart while it cooks, then where it holds its dish up.
  filming("OpponentCam", pose("对手做菜")._position, euler(pose("对手做菜")), AI_LAYER, C.ObjectPosition { _list = aiShots }),
  -- Where the chef stands while the comparison films it.
  T.object { "DonePoint", at = L.donePoint },
}

-- The stage's own worn cookers, put on the stations by code once the stage is in: their templates are
-- read and drawn ahead behind the loading screen, so the first frame of cooking builds no drawing state.
local stageCookers = { "C级锅", "B级铁板锅", "C级油炸沙漏", "B级烤箱" }
local stageCookerTemplates = {}
for i, name in ipairs(stageCookers) do stageCookerTemplates[i] = "厨具/" .. name end

return T.scene {
  name = ROOT,
  T.object { ROOT,
    C.CookChallengeManager {
      DefaultRestaurantType = "西式", OpenCamera1 = "OpenCamera1", OpenCamera2 = "OpenCamera2",
      ShowDishCamera2 = "ShowDishCamera2", OpeningSpotLightControl = "Stage/SpotLights",
      AIIndex = -1, AISideDrinkCookerParent = "Stage/AIDrink",
      ChallengeCookers = stageCookers, ChallengeCookerWear = 2,
      AIWinEffect = "challenge/ai_win", CoinEffect = "challenge/coin_burst", CoinGederator = "Stage/CoinRain",
      ObjectHideOnCookList = { "Stage/SpotLights" },
      GoodDishEffectTemplate = "challenge/good_dish", GoodDishEffectTemplate2 = "challenge/good_dish",
      BadDishEffectTemplate = "challenge/bad_dish", BadDishEffectTemplate2 = "challenge/bad_dish",
      ChefParent = "Cooks",
    },
    camera(CAM, pose("开始做菜"), { tag = "MainCamera", enabled = false,
      components = { C.PhysicsRaycaster {}, C.ObjectPosition { _list = poses },
        C.RestaurantCameraControl { MainCamera = CAM } } }),
    camera("OpenCamera1", pose("舞台全景"), { depth = -1 }),
    camera("OpenCamera2", pose("舞台全景"), { active = false, depth = -1,
      components = { C.Animator { enabled = false, controller = "challenge/open_camera" } } }),
    camera("ShowDishCamera2", pose("展示菜品"), { active = false, depth = -1 }),
    T.object { "UICamera", at = { 0, -5000, -1 },
      C.Camera { orthographic = true, orthographicSize = 384, nearClip = -600, farClip = 10, depth = 3, clear = "Depth" } },
    T.object { "Sun", rot = { 50, 160, 0 }, C.Light {} },
    stage,
    -- The chef is placed in the world at every mark but the dish show's, where it stands at this holder's
    -- own place: beside the opponent (whose body stands off its place the other way), not in front of it.
    T.object { "Cooks", at = L.chefShow },
    filmingRig,
    T.object { "FireControl",
      C.CookChallengeFireControl { ShineRedEffect = "" .. UI .. "Shine", FireEffect = "FireControl/Fire",
                                   BlockBoard = "" .. UI .. "Block" },
      T.object { "Fire", active = false,
        fx.flame { name = "Flames", at = { 0, .02, 0 }, radius = .16, rate = 90, size = { .14, .22 }, lifetime = { .45, .75 }, maxParticles = 120 },
        fx.embers { at = { 0, .12, 0 } },
        fx.smoke { at = { 0, .35, 0 }, rate = 6, startColor = fx.rgba(0x5a5058, .6), endColor = fx.rgba(0x9a9098, 0) } },
    },
    T.extend(canvas, {}),
    T.object { "CommonUI", C.RectTransform {},
      C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, sortingOrder = 20 },
      C.RestaurantCommonUIManager { UICamera = "UICamera", PauseControl = "CommonUI/Pause" },
      require("restaurant.pause").corner("CommonUI/Pause", "Pause") },
    require("restaurant.pause").panel("Pause"),
    T.object { "ReadAhead", C.ReadAhead { assets = stageCookerTemplates } },
  },
  kitchen,
}
