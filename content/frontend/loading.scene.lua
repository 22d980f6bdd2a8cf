-- The loading screen every scene change passes through. Its looks are chosen by the scene left and the
-- scene to come: the chef cooking, a mini-game match, a day passing, or a star rising over the
-- restaurant's new building; the plain mask panel shows when no rule knows the pair.
local T = require "kit.template"
local W = require "frontend.widgets"
local fx = require "kit.fx"
local C = T.C

local ui = "frontend/ui/"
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
  return T.object { name, at = at, rot = { 0, ry, 0 }, scale = scale,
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
    W.image("Glow", ui .. "glow", { .5, .5 }, { 0, 40 }, { 900, 900 }),
    W.image("Burst", ui .. "burst", { .5, .5 }, { 0, 40 }, { 760, 760 },
            { color = { 1, 1, 1, .55 }, components = { C.IdleMotion { sway = { 0, 0, 360 }, turn = true, period = 24 } } }),
    T.object { "Counter", at = { 0, -250, 0 }, scale = 300, rot = { 8, 0, 0 }, C.MeshRenderer { mesh = "room/counter" } },
    chef("Chef", { -60, -230, -60 }, 180 - 20, 380),
    T.object { "Pot", at = { 150, -120, -60 }, scale = 420, C.MeshRenderer { mesh = "kitchen/pot" } },
    steam({ 150, -40, -60 }),
    dots(80),
  }, { fill = true, active = false, components = { C.CookLoadingManager { Character = "Cook/Chef" } } })
end

local function match_look()
  return W.group("Match", {
    W.image("Left", ui .. "backdrop_red", { 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { .5, 1 } }),
    W.image("Right", ui .. "backdrop_blue", { 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { .5, 0 }, anchorMax = { 1, 1 } }),
    chef("Player", { -330, -300, -60 }, 180 + 35, 420),
    chef("Opponent", { 330, -300, -60 }, 180 - 35, 420),
    W.image("VS", ui .. "vs", { .5, .5 }, { 0, 40 }, { 220, 220 }, { components = { C.IdleMotion { pulse = .08, period = .8 } } }),
    sparkles("Sparkles", { 0, 40, -200 }, { radius = 200 }),
  }, { fill = true, active = false, components = { C.LittleGameUIManager { PlayerCharacter = "Match/Player", OpponentCharacter = "Match/Opponent" } } })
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
      list[level] = T.object { kind .. level, active = false, at = { 0, -300, -300 }, rot = { 14, -28, 0 }, scale = 150,
        C.MeshRenderer { mesh = "map/" .. kind:lower() .. level } }
    end
    return list
  end
  return W.group("StarUp", {
    W.group("Restaurant", {
      W.full("Backdrop", ui .. "backdrop_sky"),
      W.image("Glow", ui .. "glow", { .5, .5 }, { 0, -60 }, { 1000, 1000 }),
      W.group("Western", buildings("Western"), { active = false }),
      W.group("Japanese", buildings("Japanese"), { active = false }),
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
  for level = 1, 5 do list[level] = "StarUp/Restaurant/" .. kind .. "/" .. kind .. level end
  return list
end

local function star_paths(prefix)
  local list = {}
  for i = 1, 5 do list[i] = prefix .. i end
  return list
end

return T.scene {
  name = "Loading",

  T.object { "Sun", rot = { 40, -30, 0 }, C.Light {} },
  -- The manager sits on the canvas: a scene's roots are read one by one, so its looks are named from there.
  T.object { "Canvas", C.RectTransform {}, C.Canvas {},
    mask_look(), cook_look(), match_look(), day_look(), star_look(),
    C.SceneLoadingManager {
      TempMaskPanel = "Mask", DayByObject = "DayBy", CookObject = "Cook", UIManager = "Match",
      StarTrans = "StarUp/StarRow/Stars", RestaurtantObject = "StarUp/Restaurant",
      Western = "StarUp/Restaurant/Western", Japanese = "StarUp/Restaurant/Japanese",
      WesternBuilding = building_paths("Western"), JapaneseBuilding = building_paths("Japanese"),
      StarImage = star_paths("StarUp/StarRow/Stars/Star"), GrayMat = "frontend/gray_star",
      StartEffect = star_paths("StarUp/StartEffects/Burst"), EndEffect = "StarUp/EndEffect",
    },
  },
}
