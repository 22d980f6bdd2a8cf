-- The coin bar: the counter pill at the top left with the coin over its end (where flying coins land,
-- with a burst of sparkles), the number, and the shop's plus button (hidden). Anchored to the top left, the bar
-- slides down into view to 60 below the top and up out of it to 66 above, on a screen of any shape.
local T, W = require "kit.template", require "frontend.widgets"
local fx = require "kit.fx"
local C = T.C
local theme = function(name) return "ui/theme/" .. name end

return T.template(T.object { "[金币商城]Canva",
  C.RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } }, C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, sortingOrder = 40 },
  C.EconomyManager { CoinControl = "Bar", CoinRect = "Bar", CoinEndPoint = "Bar/Coin", GetCoinEffect = "Bar/Coin/Get",
                     _showPosY = -64, _hidePosY = 66 },
  W.group("Bar", {
    W.image("Counter", theme("counter"), { 0, .5 }, { 150, 0 }, { 250, 82 }, { type = "Sliced" }),
    W.text("Number", "      0   ", { 0, .5 }, { 150, 2 }, { 230, 70 }, { fontSize = 44, alignment = "MiddleCenter" }),
    -- The shop's plus waits hidden: the game sells nothing, and a button that answers a child's tap with
    -- nothing looks broken.
    W.button("Shop", theme("button_plus"), { 0, .5 }, { 262, 2 }, { 78, 78 }, { active = false,
             components = { C.EconomyShopControl {} } }),
    W.image("Coin", theme("coin"), { 0, .5 }, { 50, 0 }, { 100, 100 }, { children = {
      -- The sparkles live in the world, not in the coin's units: their spread and sizes are canvas units
      -- (about a pixel each). They pop out round the coin and drift up in the bar's plane, as the
      -- interface's camera sees only a few units before and behind it.
      fx.sparkles { name = "Get", play = false, loop = false, rate = 0, bursts = { { time = 0, count = 18 } },
                    duration = .4, shape = "Box", boxSize = { 140, 130, 0 }, speed = { 20, 70 }, drag = 1.5,
                    size = { 28, 48 }, endSize = .35, lifetime = { .45, .8 }, startColor = fx.rgba(0xfffbe0) },
    } }),
  }, { anchor = { 0, 1 }, pos = { 180, 66 }, size = { 320, 100 },
       components = { C.EconomyCoinControl { ThisTrans = "Bar", PriceText = "Bar/Number", CoinEffect = "Bar/Coin/Get",
                                              _showPosY = -64, _hidePosY = 66 } } }),
})
