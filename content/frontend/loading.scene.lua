-- The loading screen every scene change passes through. Its looks are chosen by the scene left and the
-- scene to come: the chef cooking, a mini-game match, a day passing, or a star rising over the
-- restaurant's new building; the plain mask panel shows when no rule knows the pair.
local T = require "kit.template"
local W = require "frontend.widgets"
local fx = require "kit.fx"
local C = T.C

local ui = "frontend/loading_art/"
local theme = "ui/theme/"

-- Three dots that hop one after another: the screen is busy.
local function dots(y)
  local list = {}
  for i, c in ipairs { "red", "yellow", "teal" } do
    list[i] = W.image("Dot" .. i, ui .. "dot_" .. c, { .5, 0 }, { (i - 2) * 64, y }, { 64, 64 },
                      { components = { C.IdleMotion { bob = { 0, 26, 0 }, period = .9, delay = i * .15 } } })
  end
  return W.group("Dots", list, { fill = true })
end

-- The chef model of a look: the shared chef until the player's look dresses it.
local function chef(name, at, ry, scale)
  return T.object { name, at = at, rot = { 0, ry, 0 }, scale = scale, active = false,
    C.SkinnedMeshRenderer { mesh = "cast/chef" }, C.Animator { controller = "cast/character" } }
end

-- Canvas-sized effects: the kit's effects are sized in metres, a canvas unit is far smaller.
local function sparkles(name, at, t)
  t = t or {}
  return fx.sparkles { name = name, at = at, rate = t.rate or 14, size = { 14, 30 }, speed = { 60, 140 }, radius = t.radius or 120,
                       gravity = { 0, -40, 0 }, active = t.active, play = t.play }
end

local function steam(at)
  return fx.steam { at = at, rate = 6, size = { 18, 30 }, speed = { 40, 70 }, radius = 14, gravity = { 0, 12, 0 } }
end

local function mask_look()
  return W.group("Mask", {
    W.full("Backdrop", ui .. "backdrop_mint"),
    W.image("Cloud1", ui .. "cloud", { .25, .7 }, { 0, 0 }, { 300, 150 },
            { components = { C.IdleMotion { bob = { 40, 0, 0 }, period = 6 } } }),
    W.image("Cloud2", ui .. "cloud", { .78, .78 }, { 0, 0 }, { 220, 110 },
            { components = { C.IdleMotion { bob = { -30, 0, 0 }, period = 5, delay = 1 } } }),
    dots(150),
  }, { fill = true, active = false })
end

local function cook_look()
  return W.group("Cook", {
    W.full("Backdrop", ui .. "backdrop_warm"),
    W.image("Glow", ui .. "glow", { .5, .5 }, { 0, 90 }, { 760, 760 }),
    W.image("Burst", ui .. "burst", { .5, .5 }, { 0, 90 }, { 640, 640 },
            { color = { 1, 1, 1, .55 }, components = { C.IdleMotion { sway = { 0, 0, 360 }, turn = true, period = 24 } } }),
    -- The chef cooks behind the counter, a pot steaming on it; the chef stands on a stage of its own. The
    -- counter stands clear of the screen's foot, where the busy dots hop on the bare floor rather than
    -- over its drawers.
    T.object { "Chef", W.rect({ .5, .5 }, { -32, 36 }, { 512, 512 }), C.RawImage { raycastTarget = false },
               C.ModelView { Camera = "Stage/Cook/Camera", width = 480, height = 480 } },
    T.object { "Counter", at = { 0, -260, 0 }, scale = 240, rot = { 12, 180, 0 }, C.MeshRenderer { mesh = "room/counter" } },
    T.object { "Pot", at = { 152, -60, -32 }, scale = 336, rot = { 12, 180, 0 }, C.MeshRenderer { mesh = "kitchen/pot" } },
    steam({ 152, 12, -32 }),
    dots(36),
  }, { fill = true, active = false,
        components = { C.CookLoadingManager { Character = "Stage/Cook/Chef", Stage = "Stage/Cook" } } })
end

-- The opponent search over the match look: the player's head, dots that hop and a spinning question
-- until the opponent's head shows.
local function matching()
  local M = "Canvas/Match/Matching"
  local dotList, dotPaths = {}, {}
  for i = 1, 3 do
    dotList[i] = W.image("Dot" .. i, ui .. "dot_yellow", { .5, .5 }, { (i - 2) * 50, -80 }, { 40, 40 })
    dotPaths[i] = M .. "/Board/Dot" .. i
  end
  local function head(name, x)
    return W.image(name, ui .. "dot_teal", { .5, .5 }, { x, 40 }, { 150, 150 }, { children = {
      T.object { "Photo", active = false, W.rect({ .5, .5 }, { 0, 0 }, { 136, 136 }), C.RawImage { raycastTarget = false } } } })
  end
  local board = W.image("Board", "ui/theme/panel", { .5, .5 }, { 0, 0 }, { 640, 380 }, { type = "Sliced", children = {
    head("Player", -160), head("Opponent", 160),
    W.image("Ask", "minigame/match/ask", { .5, .5 }, { 160, 40 }, { 150, 150 }),
    W.image("Spinner", "minigame/match/head_ring", { .5, .5 }, { 160, 40 }, { 176, 176 }),
    W.image("Bar", "minigame/match/block", { .5, .5 }, { 0, -80 }, { 220, 50 }, { type = "Sliced" }),
    dotList,
  } })
  return W.group("Matching", { W.full("Dim", nil, { color = { .1, .05, .08, .5 } }), board }, { fill = true, active = false,
    components = { C.LittleGameMatchControl { MatchingBar = M .. "/Board/Bar", DotList = dotPaths, RotateBar = M .. "/Board/Spinner",
      RotateItem = M .. "/Board/Spinner", PlayerHeadImg = M .. "/Board/Player/Photo", OpponentHeadImg = M .. "/Board/Opponent/Photo",
      QuestionMark = M .. "/Board/Ask", fullPanel = M .. "/Board", leftPanel = M .. "/Board", rightPanel = M .. "/Board",
      playerHead = M .. "/Board/Player", opponentHead = M .. "/Board/Opponent" } } })
end

local function match_look()
  local D = require "minigame.displays"
  local V = "Canvas/Match"
  return W.group("Match", {
    W.image("Left", ui .. "backdrop_red", { 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { .5, 1 } }),
    W.image("Right", ui .. "backdrop_blue", { 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { .5, 0 }, anchorMax = { 1, 1 } }),
    T.object { "Chefs", W.rect({ .5, .5 }, { 0, -20 }, { 1366, 683 }), C.RawImage { raycastTarget = false },
               C.ModelView { Camera = "Stage/Match/Camera", width = 1024, height = 512 } },
    W.image("VS", ui .. "vs", { .5, .5 }, { 0, 40 }, { 220, 220 }, { components = { C.IdleMotion { pulse = .08, period = .8 } } }),
    sparkles("Sparkles", { 0, 40, -200 }, { radius = 200 }),
    -- Both sides show the player's rank title, in the player's words, on a ribbon that slides in.
    W.image("LeftBar", "minigame/match/banner", { .5, .5 }, { -330, -300 }, { 440, 96 }, { type = "Sliced" }),
    W.image("RightBar", "minigame/match/banner", { .5, .5 }, { 330, -300 }, { 440, 96 }, { type = "Sliced" }),
    D.rank_titles("PlayerTitles", { -330, -300 }),
    D.rank_titles("OpponentTitles", { 330, -300 }),
    W.group("Versus", {}, { components = { C.LittleGameVSControl {
      OurSideBar = V .. "/LeftBar", OpponentSideBar = V .. "/RightBar", PlayerPoint = "Stage/Match/PlayerPoint",
      OpponentPoint = "Stage/Match/OpponentPoint", VSMark = V .. "/VS", TwoPlayerVS = V .. "/VS",
      TwoPlayerPlayerPoint = "Stage/Match/PlayerPoint", TwoPlayerOpponentPoint = "Stage/Match/OpponentPoint",
      PlayerTitleTextParent = V .. "/PlayerTitles", OpponentTitleTextParent = V .. "/OpponentTitles" } } }),
    matching(),
  }, { fill = true, active = false, components = { C.LittleGameUIManager { PlayerCharacter = "Stage/Match/Player",
    OpponentCharacter = "Stage/Match/Opponent", Stage = "Stage/Match", MatchControl = V .. "/Matching",
    VSControl = V .. "/Versus" } } })
end

local function day_look()
  return W.group("DayBy", {
    W.full("Backdrop", ui .. "backdrop_dusk"),
    W.image("Moon", ui .. "moon", { .72, .72 }, { 0, 0 }, { 190, 190 },
            { components = { C.IdleMotion { bob = { 0, 24, 0 }, sway = { 0, 0, 8 }, period = 3 } } }),
    W.image("Sun", ui .. "sun", { .28, .3 }, { 0, 0 }, { 240, 240 },
            { components = { C.IdleMotion { bob = { 0, -40, 0 }, sway = { 0, 0, 20 }, period = 4 } } }),
    W.image("Cloud1", ui .. "cloud", { .45, .55 }, { 0, 0 }, { 320, 160 },
            { components = { C.IdleMotion { bob = { 60, 0, 0 }, period = 5 } } }),
    W.image("Cloud2", ui .. "cloud", { .85, .35 }, { 0, 0 }, { 240, 120 },
            { components = { C.IdleMotion { bob = { -40, 0, 0 }, period = 4, delay = 1 } } }),
    dots(110),
  }, { fill = true, active = false })
end

-- The star-up look: the row of five stars hops over the restaurant's new building, then the won stars
-- fly into the burst above it.
local function star_look()
  local stars, bursts = {}, {}
  for i = 1, 5 do
    local x = (i - 3) * 130
    stars[i] = W.image("Star" .. i, theme .. "star", { .5, .5 }, { x, 0 }, { 120, 120 })
    bursts[i] = sparkles("Burst" .. i, { x, 250, -200 }, { active = false, radius = 40, rate = 30 })
  end
  local function buildings(kind)
    local list = {}
    for level = 1, 5 do
      -- The canvas looks along +z, so a model shows its front turned about.
      list[level] = T.object { kind .. level, active = false, at = { 0, -270, -300 }, rot = { -14, 205, 0 }, scale = 125,
        C.MeshRenderer { mesh = "map/" .. kind:lower() .. level } }
    end
    return list
  end
  return W.group("StarUp", {
    W.group("Restaurant", {
      W.full("Backdrop", ui .. "backdrop_sky"),
      W.image("Glow", ui .. "glow", { .5, .5 }, { 0, -60 }, { 1000, 1000 }),
      -- The building rides on a cloud: one puff behind its plot, one over the plot's foot, the front one's
      -- lower edge just past the screen's foot.
      W.image("CloudBack", ui .. "cloud", { .5, .5 }, { -40, -240 }, { 700, 300 }),
      W.group("Western", buildings("Western"), { active = false }),
      W.group("Japanese", buildings("Japanese"), { active = false }),
      W.image("CloudFront", ui .. "cloud", { .5, .5 }, { 30, -330 }, { 760, 260 },
              { components = { C.IdleMotion { bob = { 16, 0, 0 }, period = 4 } } }),
    }, { fill = true, active = false }),
    W.group("StarRow", { W.group("Stars", stars, { pos = { 0, 250 }, active = false }) }, { fill = true }),
    W.group("StartEffects", bursts, { fill = true }),
    T.object { "EndEffect", at = { 0, 60, -200 }, active = false,
      W.image("Flash", ui .. "burst", { .5, .5 }, { 0, 0 }, { 600, 600 }, { components = { C.IdleMotion { pulse = .1, period = .5 } } }),
      fx.confetti { at = { 0, 0, 0 }, size = { 14, 24 }, speed = { 300, 600 }, gravity = { 0, -600, 0 }, radius = 40 } },
  }, { fill = true })
end

local function building_paths(kind)
  local list = {}
  for level = 1, 5 do list[level] = "Canvas/StarUp/Restaurant/" .. kind .. "/" .. kind .. level end
  return list
end

local function star_paths(prefix)
  local list = {}
  for i = 1, 5 do list[i] = prefix .. i end
  return list
end

-- The chefs' stages, far from everything else, whose cameras draw them into the looks' pictures.
local function stage()
  return T.object { "Stage", at = { 0, 0, 200 },
    T.object { "Match", active = false, at = { 20, 0, 0 },
      -- Level enough that the top of the picture clears the chefs' hats.
      T.object { "Camera", at = { 0, .85, 4.6 }, rot = { 1, 180, 0 },
        C.Camera { fieldOfView = 22, nearClip = .5, farClip = 10, background = { 1, 1, 1, 0 }, depth = -5 } },
      chef("Player", { .8, 0, 0 }, -30, 1),
      chef("Opponent", { -.8, 0, 0 }, 30, 1),
      -- Where the versus show stands the two chefs, as the placeholders stand.
      T.object { "PlayerPoint", at = { .8, 0, 0 }, rot = { 0, -30, 0 } },
      T.object { "OpponentPoint", at = { -.8, 0, 0 }, rot = { 0, 30, 0 } } },
    T.object { "Cook", active = false,
      T.object { "Camera", at = { 0, .84, 4 }, rot = { 3, 180, 0 },
        C.Camera { fieldOfView = 24, nearClip = .5, farClip = 10, background = { 1, 1, 1, 0 },
                   depth = -5 } },
      T.object { "Chef", rot = { 0, -15, 0 },
        C.SkinnedMeshRenderer { mesh = "cast/chef" }, C.Animator { controller = "cast/character" } } } }
end

return T.scene {
  name = "Loading",

  T.object { "Sun", rot = { 40, -30, 0 }, C.Light {} },
  -- One root: a scene's roots are read one by one, so the looks are named from here.
  T.object { "Loading",
    C.SceneLoadingManager {
      TempMaskPanel = "Canvas/Mask", DayByObject = "Canvas/DayBy", CookObject = "Canvas/Cook", UIManager = "Canvas/Match",
      StarTrans = "Canvas/StarUp/StarRow/Stars", RestaurtantObject = "Canvas/StarUp/Restaurant",
      Western = "Canvas/StarUp/Restaurant/Western", Japanese = "Canvas/StarUp/Restaurant/Japanese",
      WesternBuilding = building_paths("Western"), JapaneseBuilding = building_paths("Japanese"),
      StarImage = star_paths("Canvas/StarUp/StarRow/Stars/Star"), GrayMat = "frontend/gray_star",
      StartEffect = star_paths("Canvas/StarUp/StartEffects/Burst"), EndEffect = "Canvas/StarUp/EndEffect",
    },
  stage(),
  T.object { "Canvas", C.RectTransform {}, C.Canvas {},
    mask_look(), cook_look(), match_look(), day_look(), star_look(),
  },
  },
}
