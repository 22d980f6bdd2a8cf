-- The arcade display: the points and the game's best along the top with the player's head, the clock
-- and its shrinking time bar down the right, the pause corner, and the arcade result's two panels.
local T = require "kit.template"
local W = require "frontend.widgets"
local D = require "minigame.displays"
local fx = require "kit.fx"
local C = T.C
local ui, theme = D.ui, D.theme

local R = "Canvas/Result"
local A = "Canvas/Arcade"

local function counter(name, x, sprite, label)
  return W.image(name, ui .. "score", { .5, 1 }, { x, -70 }, { 250, 100 }, { type = "Sliced", children = {
    W.image("Icon", sprite, { 0, .5 }, { 10, 4 }, { 90, 90 }),
    W.text(label, "0", { .5, .5 }, { 40, 2 }, { 160, 80 }, { fontSize = 60 }),
  } })
end

local function panel(name, y, best)
  return W.image(name, ui .. "banner", { .5, .5 }, { 0, y }, { 560, 140 }, { type = "Sliced", children = {
    W.image("Icon", best and ui .. "crown" or theme .. "star", { 0, .5 }, { 40, 6 }, { 110, 92 }),
    W.text("Best", "0", { .5, .5 }, { 60, 2 }, { 300, 100 }, { fontSize = 80, active = false }),
    W.text("Other", "0", { .5, .5 }, { 60, 2 }, { 300, 100 }, { fontSize = 80, active = false }),
  } })
end

local record = "minigame/new_record/"
local names = require "littlegame.names"

-- The lettering's picture for each language the game speaks.
local function lettering()
  local t = {}
  for _, lang in ipairs(names.languages) do t[lang .. "Sprite"] = record .. lang end
  return C.InternationalSprites(t)
end

local function result()
  return W.group("Result", {
    W.full("Dim", D.loading .. "backdrop_warm", { touch = true }),
    D.glow("Light", { -300, 0 }, 700, { 1, .95, .6, .7 }, { active = false }),
    W.image("Stage", D.loading .. "glow", { .5, .5 }, { -300, -160 }, { 480, 300 }, { active = false, color = { 1, .9, .5, .9 } }),
    D.stand("PlayerPoint", { -300, -230, -200 }),
    W.group("Panels", {
      panel("Higher", 90, true),
      panel("Lower", -90, false),
    }, { pos = { 260, 40 }, size = { 560, 320 } }),
    T.object { "Record", active = false, at = { 260, 260, -100 },
      fx.confetti { name = "Confetti", at = { 0, 0, 0 }, size = { 14, 24 }, speed = { 300, 600 }, gravity = { 0, -600, 0 }, radius = 60 } },
    D.glow("RecordLight", { 260, 40 }, 640, { 1, 1, .7, .5 }, { active = false }),
    -- "New record!" in the player's language over the panels, shown only under a new record.
    W.image("RecordWords", record .. "en", { .5, .5 }, { 260, 250 }, { 300, 100 }, { active = false }),
    W.image("Cheer", ui .. "stamp_win", { .5, .5 }, { -300, 230 }, { 150, 150 }, { active = false }),
    W.image("Sad", ui .. "stamp_lose", { .5, .5 }, { -300, 230 }, { 150, 150 }, { active = false }),
    T.object { "Miss", active = false, at = { -300, 200, -100 }, fx.smoke { name = "Puff", at = { 0, 0, 0 } } },
    W.group("Buttons", D.result_buttons(), { fill = true }),
  }, { fill = true, active = false, components = { C.ArcadeResultControl {
    YellowHighestPointText = R .. "/Panels/Higher/Best", PurpleHighestPointText = R .. "/Panels/Higher/Other",
    YellowOtherPointText = R .. "/Panels/Lower/Best", PurpleOtherPointText = R .. "/Panels/Lower/Other",
    NextBtn = R .. "/Buttons/Next", AgainBtn = R .. "/Buttons/Again", PlayerPoint = R .. "/PlayerPoint",
    higherPanel = R .. "/Panels/Higher", lowerPanel = R .. "/Panels/Lower",
    higherIcon = R .. "/Panels/Higher/Icon", lowerIcon = R .. "/Panels/Lower/Icon",
    panelSprites = { ui .. "banner", ui .. "banner_red" }, stageLightEffect = R .. "/Light", stateEffect = R .. "/Cheer",
    newRecordEffect = R .. "/Record", newRecordLightEffect = R .. "/RecordLight", failStateEffect = R .. "/Sad",
    failEffect = R .. "/Miss", newRecordImages = { R .. "/RecordWords" } }, lettering() } })
end

local root = T.object { "街机对战UI",
  D.canvas {
    W.group("Arcade", {
      counter("Points", -160, theme .. "star", "Count"),
      counter("Best", 160, ui .. "crown", "Count"),
      W.image("Head", D.loading .. "dot_teal", { 0, 1 }, { 230, -70 }, { 100, 100 }, { children = {
        T.object { "Photo", W.rect({ .5, .5 }, { 0, 0 }, { 90, 90 }), C.Image { raycastTarget = false } },
        W.image("Ring", ui .. "head_ring", { .5, .5 }, { 0, 0 }, { 108, 108 }),
      } }),
      -- A rounded track standing down the right, the time a rounded pill inside it that shrinks to its foot.
      W.image("TimeTrack", ui .. "time_track", { 1, .5 }, { -70, -40 }, { 56, 520 }, { type = "Sliced", children = {
        W.image("Time", ui .. "time_bar", { .5, 0 }, { 0, 14 }, { 34, 496 },
                { type = "Sliced", color = { .18, .73, .69, 1 }, pivot = { .5, 0 } }),
      } }),
      W.image("Clock", ui .. "clock", { 1, .5 }, { -70, 270 }, { 120, 120 }),
    }, { fill = true, active = false }),
    result(),
    -- After the result, so the corner's return stands over it once the game is over.
    D.pause("Canvas"),
  },
  C.ArcadeModeUIManager {
    UICamera = "UICamera", ArcadeUIObj = A, HighestPointText = A .. "/Best/Count", CurrentPointText = A .. "/Points/Count",
    TimeSlider = A .. "/TimeTrack/Time", CharacterImage = A .. "/Head/Photo", clockAni = A .. "/Clock",
    ResultControl = R, CookMealPauseControl = "Canvas/Pause", maxTime = 60,
  },
}

return T.template(D.on_layer(root, D.UI_LAYER))
