-- The appliance drawer, a layer of the restaurant day's canvas: a tray at the bottom right that slides
-- out from the screen's edge on its round button, which sits on a pull tab at the tray's left (all that
-- shows of the closed drawer, flush with the screen's edge), four tabs (pot, iron plate, deep fryer, oven) and, for
-- the open tab, its four cooker cards from grade A to D. A card shows its cooker, its grade, its price
-- while it is for sale, its uses bar once bought, a mask while its cooker stands on the station and a
-- cooldown ring after its last use. `root` is the layer's path from the template's root.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local kinds = {
  { key = "锅", icon = "pot", card = "CookerScrollGuoItem" },
  { key = "铁板锅", icon = "pan", card = "CookerScrollTieBanGuoItem" },
  { key = "油炸沙漏", icon = "fryer", card = "CookerScrollYouZhaItem" },
  { key = "烤箱", icon = "oven", card = "CookerScrollKaoXiangItem" },
}
-- Cards read A, B, C, D from the left; card j shows the catalogue's row n - 1 - j.
local grades = { "A", "B", "C", "D" }
local dark = { .42, .26, .12, 1 }
-- The closed drawer shows the first TAB units of its rectangle (its closed place is that far in from the
-- screen's edge): the pull tab fills them, and the tray itself begins there, so none of it is cut by the
-- edge. Cards and tabs stand SPACING apart on the tray, from FIRST; the tray is TRAY wide, so that open
-- its right end shows just inside the screen.
local TAB, FIRST, SPACING, TRAY = 50, 157, 196, 802

local function at(anchor, pos, size, pivot)
  return W.rect(anchor, pos, size, { pivot = pivot })
end

-- A fill of the uses bar, cut from the left at the share of uses left.
local function fill(name, sprite, active)
  return T.object { name, active = active, at({ 0, .5 }, { 0, 0 }, { 126, 24 }, { 0, .5 }),
    C.Image { sprite = "shop/ui/" .. sprite, type = "Filled", fillMethod = "Horizontal", fillOrigin = 0,
              raycastTarget = false } }
end

return function(root)
  local p = function(path) return root .. "/" .. path end
  local drawer = "Bar/Drawer"

  local function card(kind, k, j)
    local grade = grades[j]
    local path = p(drawer .. "/Lists/" .. kind.icon .. "/Card" .. j)
    return T.object { "Card" .. j, at({ 0, 0 }, { FIRST + (j - 1) * SPACING, 106 }, { 192, 196 }),
      C.Image { sprite = "shop/ui/card", type = "Sliced", raycastTarget = true },
      C[kind.card] { IconTransform = path .. "/Icon", Image_Yellow = path .. "/Gold", Image_White = path .. "/White",
        Image_NoFire = path .. "/NoFire", Image_Coin = path .. "/Coin", Image_UsedMask = path .. "/Mask", CdGameobject = path .. "/Cd",
        ProgressControl = path .. "/Uses", PriceText = path .. "/Coin/Price",
        CdProgressText = path .. "/Cd/Left", CdProgressImage = path .. "/Cd/Ring",
        CurrentCookerItem = { ItemName = grade .. "级" .. kind.key } },
      W.image("Gold", "shop/ui/card_gold", { .5, .5 }, { 0, 0 }, { 192, 196 }, { type = "Sliced", active = grade == "A" }),
      W.group("White", {}, { active = grade ~= "A" }),
      W.image("Icon", "shop/icons/" .. kind.icon .. "_" .. grade:lower(), { .5, .5 }, { 0, 18 }, { 136, 136 },
        { preserveAspect = true }),
      W.text("Grade", grade, { 0, 1 }, { 30, -28 }, { 50, 50 }, { fontSize = 36, color = { 1, .82, .3, 1 } }),
      -- A grade-A cooker never catches fire.
      W.image("NoFire", "shop/ui/nofire", { 1, 1 }, { -36, -36 }, { 76, 76 }, { active = grade == "A" }),
      W.image("Coin", "shop/ui/tag", { .5, 0 }, { 0, 8 }, { 128, 48 }, { type = "Sliced", active = grade ~= "A", children = {
        W.image("Icon", "shop/ui/coin", { 0, .5 }, { 24, 0 }, { 42, 42 }),
        W.text("Price", "0", { .5, .5 }, { 14, 0 }, { 76, 44 }, { fontSize = 32, color = dark, outline = 0 }),
      } }),
      T.object { "Uses", active = false, at({ .5, 0 }, { 0, 26 }, { 176, 30 }),
        C.CookerProgressControl { Image_Green = path .. "/Uses/Fill/Green", Image_Red = path .. "/Uses/Fill/Red",
                                  Image_Pink = path .. "/Uses/Fill/Pink", TimeCanUsedText = path .. "/Uses/Count" },
        W.image("Track", "shop/ui/track", { .5, .5 }, { -18, 0 }, { 130, 28 }, { type = "Sliced" }),
        T.object { "Fill", at({ .5, .5 }, { -81, 0 }, { 0, 0 }),
          fill("Pink", "pinkbar", false), fill("Green", "green", true), fill("Red", "red", false),
        },
        W.text("Count", "0", { 1, .5 }, { -18, 0 }, { 44, 40 }, { fontSize = 30 }),
      },
      W.image("Mask", "shop/ui/mask", { .5, .5 }, { 0, 0 }, { 192, 196 }, { type = "Sliced", active = false,
        color = { 1, 1, 1, .45 } }),
      W.group("Cd", {
        W.image("Ring", "shop/ui/ring", { .5, .5 }, { 0, 18 }, { 120, 120 }, { type = "Filled", fillMethod = "Radial360" }),
        W.text("Left", "0", { .5, .5 }, { 0, 18 }, { 120, 60 }, { fontSize = 44 }),
      }, { fill = true, active = false }),
    }
  end

  local tabs, tabPaths, lists = {}, {}, {}
  for k, kind in ipairs(kinds) do
    local cards, cardPaths = {}, {}
    for j = 1, 4 do
      cards[#cards + 1] = card(kind, k, j)
      cardPaths[#cardPaths + 1] = p(drawer .. "/Lists/" .. kind.icon .. "/Card" .. j)
    end
    lists[#lists + 1] = W.group(kind.icon, cards, { fill = true, active = false,
      components = { C.CookerScrollUIBase { CookerType = kind.key, itemBase = cardPaths } } })
    local tab = p(drawer .. "/Tabs/" .. kind.icon)
    tabs[#tabs + 1] = T.object { kind.icon, at({ 0, 1 }, { FIRST + (k - 1) * SPACING, -47 }, { 184, 94 }),
      C.Image { sprite = "shop/ui/tab", type = "Sliced", raycastTarget = true },
      C.CookerButtonControl { CurrentUIBase = p(drawer .. "/Lists/" .. kind.icon), IconTrans = tab .. "/Icon",
                              OpenLook = tab .. "/Open", PressScale = 1.05 },
      W.image("Icon", "shop/icons/" .. kind.icon .. "_a", { .5, .5 }, { 0, 0 }, { 64, 64 }, { preserveAspect = true }),
      W.image("Open", "shop/ui/tab_open", { .5, .5 }, { 0, 4 }, { 196, 102 }, { type = "Sliced", active = false, children = {
        W.image("Icon", "shop/icons/" .. kind.icon .. "_a", { .5, .5 }, { 0, 0 }, { 76, 76 }, { preserveAspect = true }),
      } }),
    }
    tabPaths[#tabPaths + 1] = tab
  end

  return T.object { root:match("[^/]+$"), active = false, W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
    C.CookerManager { ButtonManager = p("Bar"), MoveTrans = p(drawer), OpenButton = p(drawer .. "/Open") },
    T.object { "Bar", at({ 1, 0 }, { -447, 36 }, { 894, 300 }, { .5, 0 }),
      C.CookerButtonManager { ButtonControls = tabPaths },
      T.object { "Drawer", at({ 1, 0 }, { -TAB, 0 }, { 864, 300 }, { 0, 0 }),
        -- The pull tab reaches under the tray, which hides its right end: closed, the screen's edge cuts
        -- it square and its round left end shows whole.
        T.object { "Handle", at({ 0, .5 }, { -70, 0 }, { 150, 168 }, { 0, .5 }),
          C.Image { sprite = "shop/ui/tray", type = "Sliced", raycastTarget = true } },
        T.object { "Tray", at({ 0, 0 }, { TAB, 0 }, { TRAY, 300 }, { 0, 0 }),
          C.Image { sprite = "shop/ui/tray", type = "Sliced", raycastTarget = true } },
        T.object { "Tabs", at({ 0, 0 }, { 0, 0 }, { 0, 0 }, nil), tabs,
          W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }) },
        T.object { "Lists", W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }), lists },
        T.object { "Open", at({ 0, .5 }, { -8, 0 }, { 96, 96 }),
          C.Image { sprite = "shop/ui/open", raycastTarget = true },
          C.CookerOpenButton { Image = p(drawer .. "/Open"), OpenSprite = "shop/ui/close", CloseSprite = "shop/ui/open" } },
      },
    },
  }
end
