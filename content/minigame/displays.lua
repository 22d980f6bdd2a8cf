-- The mini-games' mode displays, their overlay and their shared parts, as templates of the mini-game
-- package. Every display is a camera canvas of its own, on the UI layer, so the chefs of its result
-- stand among its widgets; its paths below are from the display's root.
local T = require "kit.template"
local W = require "frontend.widgets"
local fx = require "kit.fx"
local names = require "minigame.names"
local C = T.C

local D = {}

D.ui = "minigame/ui/"
D.theme = "ui/theme/"
D.loading = "frontend/loading_art/"
local ui, theme = D.ui, D.theme

D.UI_LAYER, D.OVERLAY_LAYER = 5, 21
-- What the games' own cameras draw: everything but the UI and overlay layers.
D.GAME_MASK = 0xFFFFFFFF - (1 << 5) - (1 << 21)
D.BLOCKS = 10

--- Puts every object of a template tree on `layer`.
function D.on_layer(o, layer)
  o.layer = layer
  for _, c in ipairs(o.children or {}) do D.on_layer(c, layer) end
  return o
end

--- The display's own camera and its canvas, holding `children`.
function D.canvas(children, t)
  t = t or {}
  return {
    T.object { "UICamera", at = { 0, 0, -800 },
      C.Camera { orthographic = true, orthographicSize = 384, nearClip = -600, farClip = 600, depth = t.depth or 3,
                 clear = "Depth", cullingMask = 1 << (t.layer or D.UI_LAYER) } },
    T.object { "Canvas", C.RectTransform {},
      C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, worldCamera = "UICamera", sortingOrder = t.order or 5 },
      children },
  }
end

--- A chef's stand on a panel: its children stand `scale` canvas units to the metre.
function D.stand(name, at, scale)
  return T.object { name, at = at, scale = scale or 240, rot = { 0, 180, 0 } }
end

--- One race bar: a track of ten blocks filled from the left by `fill`, and a head icon that walks on it.
--- `t.icon` is the icon's size (86 by default); bars stacked closer than that take a smaller one.
function D.bar(name, fill, at, width, t)
  t = t or {}
  local blocks, items = {}, {}
  local gap = width / D.BLOCKS
  for i = 1, D.BLOCKS do
    local x = (i - (D.BLOCKS + 1) / 2) * gap
    -- The track's rectangle holds its shadow's margin round the pill it draws (ui.margin, 12 a side); the
    -- fill lies inside that pill with a rim to spare, so a filling block never spills onto the next one.
    blocks[i] = W.image("Block" .. i, ui .. "block", { .5, .5 }, { x, 0 }, { gap + 14, 60 }, { type = "Sliced", children = {
      W.image("Fill", ui .. fill, { .5, .5 }, { 0, 1 }, { gap - 16, 28 },
              { type = "Filled", fillMethod = "Horizontal", fillAmount = 0 }),
    }, components = { C.LittleGameUIItem { FillImage = t.path .. "/Blocks/Block" .. i .. "/Fill" } } })
    items[i] = t.path .. "/Blocks/Block" .. i
  end
  local s = t.icon or 86
  local icon = W.group("Icon", {
    W.image("Face", D.loading .. "dot_" .. (t.face or "yellow"), { .5, .5 }, { 0, 0 }, { s * 78 / 86, s * 78 / 86 }),
    T.object { "Photo", active = false, W.rect({ .5, .5 }, { 0, 0 }, { s * 70 / 86, s * 70 / 86 }), C.RawImage { raycastTarget = false } },
    W.image("Ring", ui .. "head_ring", { .5, .5 }, { 0, 0 }, { s, s }),
  }, { pos = { -width / 2 - 60, 0 }, size = { s, s } })
  return W.group(name, {
    W.group("Blocks", blocks, { size = { width, 44 } }),
    icon,
  }, { anchor = t.anchor, pos = at, size = { width, 60 }, components = { (t.component or C.LittleGamePlayerProgress) {
    Items = items, IconTrans = t.path .. "/Icon", CharacterImage = t.path .. "/Icon/Photo", playerCode = t.code } } })
end

--- The pause control: a corner button (or one a player in two-player mode) and the pause panel.
function D.pause(root, t)
  t = t or {}
  local p = root .. "/Pause"
  local corners = {
    W.button("Back", theme .. "button_pause", { 0, 1 }, { 80, -80 }, { 110, 110 }, { components = { C.CommonUIButtonBase {} } }),
    W.button("PlayerOne", theme .. "button_pause", { 0, 0 }, { 80, 80 }, { 110, 110 },
             { rot = { 0, 0, -90 }, active = false, components = { C.CommonUIButtonBase {} } }),
    W.button("PlayerTwo", theme .. "button_pause", { 1, 1 }, { -80, -80 }, { 110, 110 },
             { rot = { 0, 0, 90 }, active = false, components = { C.CommonUIButtonBase {} } }),
  }
  local panel = W.group("Panel", {
    W.full("Dim", nil, { color = { .1, .05, .08, .55 }, touch = true }),
    W.image("Board", theme .. "panel", { .5, .5 }, { 0, 0 }, { 560, 340 }, { type = "Sliced", touch = true, children = {
      W.image("Pause", theme .. "button_pause", { .5, 1 }, { 0, 0 }, { 150, 150 }),
      W.button("Home", ui .. "button_back", { .5, .5 }, { -120, -30 }, { 150, 150 }, { components = { C.CommonUIButtonBase {} } }),
      W.button("Play", theme .. "button_play", { .5, .5 }, { 120, -30 }, { 150, 150 }, { components = { C.CommonUIButtonBase {} } }),
    } }),
  }, { fill = true, active = false })
  return W.group("Pause", { corners[1], corners[2], corners[3], panel }, { fill = true, components = { C.CookMealPauseControl {
    PauseSprite = theme .. "button_pause", ReturnSprite = ui .. "button_back", PanelObj = p .. "/Panel",
    BackButton = p .. "/Back", PlayerOneBackButton = p .. "/PlayerOne", PlayerTwoBackButton = p .. "/PlayerTwo",
    PanelBackButton = p .. "/Panel/Board/Home", PanelPlayButton = p .. "/Panel/Board/Play" } } })
end

--- The next-game and play-again buttons of a result, hidden until they grow in.
function D.result_buttons(y)
  y = y or 110
  return {
    W.button("Next", ui .. "button_next", { .5, 0 }, { 110, y }, { 150, 150 }, { active = false, components = { C.CommonUIButtonBase {} } }),
    W.button("Again", ui .. "button_again", { .5, 0 }, { -110, y }, { 150, 150 }, { active = false, components = { C.CommonUIButtonBase {} } }),
  }
end

--- A burst of light behind something won.
function D.glow(name, at, size, color, t)
  t = t or {}
  return W.image(name, D.loading .. "burst", { .5, .5 }, at, { size, size }, { active = t.active, color = color or { 1, .9, .5, .8 },
    components = { C.IdleMotion { sway = { 0, 0, 360 }, turn = true, period = 12 } } })
end

--- The chef's rank strip of the challenge result: the rank's medal and its five stars (or, at the top, a
--- count), and the row of the ten medals with its end masks.
function D.rank_strip(root)
  local p = root .. "/Strip"
  local stars, starPaths = {}, {}
  for s = 1, 5 do
    stars[s] = W.image("Star" .. s, theme .. "star", { .5, .5 }, { 40 + (s - 3) * 56, 0 }, { 52, 52 })
    starPaths[s] = p .. "/Normal/Stars/Star" .. s
  end
  local icons, items, posX, sprites = {}, {}, {}, {}
  local gap = 120
  for i = 1, 10 do
    local ip = p .. "/Change/Row/Rank" .. i
    icons[i] = W.image("Rank" .. i, ui .. "rank_" .. i, { .5, .5 }, { (i - 1) * gap, 0 }, { 96, 96 }, { children = {
      W.image("Number", ui .. "number_" .. i, { .5, .5 }, { 0, -40 }, { i >= 10 and 44 or 28, 40 }),
      W.image("Link", ui .. "block_player", { 0, .5 }, { 48, 0 }, { gap - 96, 10 }, { active = i < 10 }),
      T.object { "Up", active = false, fx.sparkles { name = "Sparkles", at = { 0, 0, -30 }, rate = 20, radius = 60 } },
      T.object { "Down", active = false, fx.smoke { name = "Smoke", at = { 0, 0, -30 } } },
    }, components = { C.LittleGameResultLevelItem { Background = ip, IconImage = ip, LinkImags = { ip .. "/Link" },
                                                    LevelEffect = ip .. "/Up", LevelDownEffect = ip .. "/Down" } } })
    items[i] = ip
    posX[i] = -(i - 1) * gap
    sprites[i] = ui .. "rank_" .. i
  end
  return W.group("Strip", {
    W.image("Normal", theme .. "panel", { .5, .5 }, { 0, 0 }, { 420, 110 }, { type = "Sliced", rot = { 0, 90, 0 }, active = false, children = {
      W.image("Medal", ui .. "rank_1", { 0, .5 }, { 70, 0 }, { 96, 96 }),
      W.group("Stars", stars, {}),
    } }),
    W.image("Top", theme .. "panel", { .5, .5 }, { 0, 0 }, { 360, 120 }, { type = "Sliced", rot = { 0, 90, 0 }, active = false, children = {
      W.image("Medal", ui .. "rank_10", { 0, .5 }, { 70, 0 }, { 96, 96 }),
      W.image("Star", theme .. "star", { .5, .5 }, { 0, 0 }, { 64, 64 }),
      W.text("Count", "x0", { .5, .5 }, { 100, 0 }, { 120, 60 }, { fontSize = 44 }),
    } }),
    W.image("Change", theme .. "panel", { .5, .5 }, { 0, -150 }, { 700, 170 }, { type = "Sliced", active = false, children = {
      W.group("Row", icons, { anchor = { .5, .5 }, pos = { 0, 0 }, size = { 96, 96 } }),
      W.image("LeftMask", theme .. "panel", { 0, .5 }, { 0, 0 }, { 60, 170 }, { type = "Sliced", active = false }),
      W.image("RightMask", theme .. "panel", { 1, .5 }, { 0, 0 }, { 60, 170 }, { type = "Sliced", active = false }),
      W.text("Tip", "", { .5, 0 }, { 0, 10 }, { 600, 40 }, { fontSize = 26 }),
    } }),
  }, { pos = { 0, 120 }, size = { 700, 300 }, components = { C.LittleGameResultLevelControl {
    LevelImages = sprites, GrayMat = "frontend/gray_star", ContainerPosX = posX,
    NormalLevelPanelObj = p .. "/Normal", NormalLevelImage = p .. "/Normal/Medal", NormalStarImages = starPaths,
    TopLevelPanelObj = p .. "/Top", TopStarText = p .. "/Top/Count", LevelChangePanelObj = p .. "/Change",
    ItemContainer = p .. "/Change/Row", Items = items, LeftMask = p .. "/Change/LeftMask", RightMask = p .. "/Change/RightMask",
    TipTable = p .. "/Change/Tip", backBtn = root .. "/BackHolder" } } })
end

--- The titles of the ten ranks, one child a language, for the versus show.
function D.rank_titles(name, at)
  local langs = {}
  for i, lang in ipairs(names.languages) do
    local titles = {}
    for r = 1, 10 do
      titles[r] = W.text("Rank" .. r, names.ranks[lang][r], { .5, .5 }, { 0, 0 }, { 420, 60 }, { fontSize = 38, active = false })
    end
    langs[i] = W.group(lang, titles, { active = false })
  end
  return W.group(name, langs, { pos = at, size = { 420, 60 } })
end

return D
