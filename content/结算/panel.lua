-- The day's settlement panel: the star row at the top, the cleaning and customer bars under it, the
-- presenter chef on the left (a 3D chef standing among the widgets), the live tiles of the day's
-- cleaning, and what a star rise needs (the flying star, the medal's flight points, the dark mask).
local T, W = require "kit.template", require "frontend.widgets"
local fx = require "kit.fx"
local C = T.C
local theme = function(name) return "ui/theme/" .. name end
local P = ""

local function bar(name, icon, x, kind)
  return W.image(name, theme("bar_track"), { .5, 1 }, { x, -222 }, { 380, 58 }, { type = "Sliced",
    components = { C.SettlementProgressControl { Type = kind, OldProgressImage = P .. "Bars/" .. name .. "/Old",
                                                 ProgressImage = P .. "Bars/" .. name .. "/New",
                                                 ProgressText = P .. "Bars/" .. name .. "/Count",
                                                 ShowEffect = P .. "Bars/" .. name .. "/Full" } },
    children = {
      W.image("Old", theme("bar_fill_long"), { .5, .5 }, { 0, 2 }, { 344, 24 },
              { type = "Filled", fillMethod = "Horizontal", fillAmount = 0, color = { .72, .9, .62, 1 } }),
      W.image("New", theme("bar_fill_long"), { .5, .5 }, { 0, 2 }, { 344, 24 },
              { type = "Filled", fillMethod = "Horizontal", fillAmount = 0 }),
      W.image("Icon", "结算/ui/" .. icon, { 0, .5 }, { -10, 4 }, { 92, 92 }),
      W.text("Count", "0/1", { .5, .5 }, { 20, 2 }, { 300, 56 }, { fontSize = 38 }),
      -- On the bar's right end, clear of the next bar's icon.
      W.image("Full", "结算/ui/star_big", { 1, .5 }, { -30, 4 }, { 84, 84 }, { active = false }),
    } })
end

local function stars()
  local slots, lit, slotPaths, litPaths = {}, {}, {}, {}
  for i = 1, 5 do
    local x = (i - 3) * 96
    slots[i] = W.image("Slot" .. i, theme("star_empty"), { .5, .5 }, { x, 0 }, { 84, 84 })
    lit[i] = W.image("Star" .. i, theme("star"), { .5, .5 }, { x, 0 }, { 84, 84 }, { active = false })
    slotPaths[i], litPaths[i] = P .. "Stars/Slot" .. i, P .. "Stars/Star" .. i
  end
  local effect = W.image("StarEffect", "结算/ui/star_big", { .5, .5 }, { 0, 0 }, { 130, 130 }, { active = false })
  -- Low enough that a slot jumping up (50 units, grown 1.7 times) as its star comes stays on the screen.
  return W.group("Stars", { slots, lit, effect }, { anchor = { .5, 1 }, pos = { 0, -125 }, size = { 500, 100 },
    components = { C.SettlementStarControl { LockStartImage = slotPaths, UnLockStartImage = litPaths,
                                             ShowEffect = P .. "Stars/StarEffect" } },
  }), litPaths
end

-- A cleaning tile: a framed view (the first child films, the second gives the film's size), white on
-- the cream board that holds the row.
local TILE = { 256, 166 }
local function tile(i, x, y)
  return W.image("Tile" .. i, "结算/ui/tile", { .5, .5 }, { x, y }, TILE, { type = "Sliced", children = {
    T.object { "View", W.rect({ .5, .5 }, { 0, 0 }, { 226, 136 }), C.RawImage { raycastTarget = false } },
    T.object { "Size", W.rect({ .5, .5 }, { 0, 0 }, { 226, 136 }) },
  } })
end

-- One layout of tiles at the given places, on a board that holds them with a margin all round, so
-- the day's pictures read as one panel over the room rather than loose cards. The tiles stay the
-- layout's only children, in order, as the panel control reads them.
local BOARD_MARGIN = 26
local function layout(name, places)
  local x0, y0, x1, y1 = math.huge, math.huge, -math.huge, -math.huge
  for _, p in ipairs(places) do
    x0, x1 = math.min(x0, p[1] - TILE[1] / 2), math.max(x1, p[1] + TILE[1] / 2)
    y0, y1 = math.min(y0, p[2] - TILE[2] / 2), math.max(y1, p[2] + TILE[2] / 2)
  end
  local cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
  local tiles = {}
  for i, p in ipairs(places) do tiles[i] = tile(i - 1, p[1] - cx, p[2] - cy) end
  return W.group(name, tiles, { pos = { cx, cy }, size = { x1 - x0 + 2 * BOARD_MARGIN, y1 - y0 + 2 * BOARD_MARGIN },
    active = false, components = { C.Image { sprite = theme("panel"), type = "Sliced", raycastTarget = false } } })
end

return function()
  local starRow = stars()
  return T.object { "Settlement", active = false, W.rect({ .5, .5 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
    C.SettlementManager {
      CustomerProgressCtrl = P .. "Bars/Customers", ClearningProgressCtrl = P .. "Bars/Cleaning", StarControl = P .. "Stars",
      StarMoveEffect = P .. "FlyingStar", MedalMoveEffect = P .. "MedalFlight/Sparkles",
      CleanSettlementPanel = P .. "CleanTiles", PresenterView = "PresenterView", ProgreeeShowPoint = P .. "BarShow",
      MedalShowPoint = P .. "MedalShow", MedalMovePoint = P .. "MedalFlight", MaskImage = P .. "Mask",
    },
    W.group("CleanTiles", {
      -- Right of the middle, clear of the presenter and its open arms on the left: the canvas keeps its
      -- width on a narrower screen and grows taller, so the rows rise to the presenter's height there.
      layout("Two", { { -100, -160 }, { 200, -160 } }),
      layout("Three", { { -170, -160 }, { 130, -160 }, { 430, -160 } }),
      layout("Five", { { -20, -86 }, { 280, -86 }, { -170, -266 }, { 130, -266 }, { 430, -266 } }),
      layout("One", { { 50, -160 } }),
    }, { fill = true, active = false, components = { C.CleanSettlementPanelControl {
      ParentTransform = { P .. "CleanTiles/Two", P .. "CleanTiles/Three", P .. "CleanTiles/Five", P .. "CleanTiles/One" },
      SplitScreenCamsCtrlObj = "结算/清洁镜头" } } }),
    W.group("Bars", { bar("Cleaning", "broom", -230, "清洁"), bar("Customers", "guest", 230, "服务客人") }, { fill = true }),
    starRow,
    W.group("BarShow", {}, { pos = { 60, 84 }, scale = 1.5 }),
    -- The presenter stands on a stage of its own far from the room, filmed into this picture; its hat
    -- stays below the bar shown large.
    T.object { "PresenterView", W.rect({ 0, 0 }, { 220, 205 }, { 400, 400 }), C.RawImage { raycastTarget = false } },
    -- The mask dims the room behind the medal shown large, so it comes before the medal's flight.
    W.full("Mask", nil, { color = { 0, 0, 0, .55 }, active = false }),
    W.group("MedalShow", {}, { pos = { 0, 40 } }),
    W.group("MedalFlight", { fx.sparkles { name = "Sparkles", active = false, scale = .01, rate = 40 } }, { pos = { 0, 0 } }),
    W.image("FlyingStar", "结算/ui/star_big", { .5, .5 }, { 300, 500 }, { 120, 120 }, { active = false }),
  }
end
