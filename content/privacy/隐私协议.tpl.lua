-- The testers' stage for the privacy screens, opened from the log console of a debug build. Over a dim
-- screen, a cream board frames the page area that the phone's web view fills with the agreement page:
-- first to read with accept (the green tick) and decline (the red cross, which ends the app), then again
-- with a close button. Once accepted, a small board offers reading it again, the phone's own agreement
-- page and closing the stage.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local theme = "ui/theme/"
local PAGE = { 680, 420 }
local ink = { .23, .13, .15, 1 }

local function page(size, at)
  -- Where the web view lies: a white sheet, so the frame reads as a page while the view loads.
  return W.image("Page", nil, { .5, .5 }, at, size, { color = { 1, .98, .95, 1 } })
end

local function labelled(name, label, at, components)
  return W.image(name, theme .. "counter", { .5, .5 }, at, { 230, 84 }, { type = "Sliced", touch = true,
    components = components or { C.Button {} },
    children = { W.text("Text", label, { .5, .5 }, { 0, 0 }, { 220, 70 }, { fontSize = 30 }) } })
end

-- It stands over the debug trail (whose canvas is at 29900), dimming it, so the trail's lines never lie over
-- the accept and decline buttons.
return T.template(T.object { "隐私协议", C.RectTransform {}, C.Canvas { sortingOrder = 29950 },
  C["Tovaro.Product.NativeWebView"] {},
  C.NativeUIFitHelper { firstRead = "First/Board/Page", secondRead = "Again/Board/Page" },
  C.WebViewManager { privateButton = "First/Board/Accept", readButton = "Again/Board/Close",
                     disagreenButton = "First/Board/Decline", firstReadPrivacy = "First", peopleReadPrivacy = "Again" },
  C["Pantrovia.PrivacyBench"] { Options = "Options", ReadAgain = "Options/Board/ReadAgain",
                                Close = "Options/Board/Close" },
  W.full("Dim", nil, { color = { 0, 0, 0, .55 }, touch = true }),
  W.group("First", {
    W.image("Board", theme .. "panel", { .5, .5 }, { 0, 0 }, { 780, 660 }, { type = "Sliced", touch = true, children = {
      page(PAGE, { 0, 60 }),
      W.button("Decline", theme .. "button_close", { .5, .5 }, { -150, -245 }, { 120, 120 }),
      W.button("Accept", theme .. "button_ok", { .5, .5 }, { 150, -245 }, { 120, 120 }),
    } }),
  }, { fill = true, active = false }),
  W.group("Again", {
    W.image("Board", theme .. "panel", { .5, .5 }, { 0, 0 }, { 780, 600 }, { type = "Sliced", touch = true, children = {
      page({ PAGE[1], 500 }, { 0, -10 }),
      W.button("Close", theme .. "button_close", { 1, 1 }, { -10, -10 }, { 96, 96 }),
    } }),
  }, { fill = true, active = false }),
  W.group("Options", {
    W.image("Board", theme .. "panel", { .5, .5 }, { 0, 0 }, { 820, 220 }, { type = "Sliced", touch = true, children = {
      labelled("ReadAgain", "再读一遍", { -260, 0 }),
      labelled("Policy", "隐私政策", { 0, 0 }, { C.CommonUIButtonBase {}, C.PrivateDemo { PrivateButton = "Options/Board/Policy" } }),
      labelled("Close", "关闭", { 260, 0 }),
    } }),
  }, { fill = true, active = false }),
})
