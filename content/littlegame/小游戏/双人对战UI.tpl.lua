-- The two-player display: each player's bar along the middle line, turned towards its player, a pause
-- corner on each side, and the two-player result with both chefs, the winner crowned.
local T = require "kit.template"
local W = require "frontend.widgets"
local D = require "minigame.displays"
local fx = require "kit.fx"
local C = T.C
local ui, theme = D.ui, D.theme

local R = "Canvas/Result"

local function player_bar(name, x, turn, fill, code, face)
  local path = "Canvas/Progress/" .. name .. "/Bar"
  local group = W.group(name, {
    W.image("Track", theme .. "panel", { .5, .5 }, { 0, 0 }, { 740, 120 }, { type = "Sliced" }),
    D.bar("Bar", fill, { 40, 0 }, 600, { path = path, component = C.TwoPlayerProgress, code = code, face = face }),
  }, { pos = { x, 0 }, size = { 740, 120 } })
  group.transform.rotation = { 0, 0, turn }
  return group
end

local function side(name, x, light, score)
  return W.group(name, {
    W.image("Stage", D.loading .. "glow", { .5, .5 }, { 0, -40 }, { 460, 460 }, { active = false, color = { 1, .9, .5, .9 } }),
    W.image("Light", D.loading .. "burst", { .5, .5 }, { 0, 40 }, { 560, 560 }, { active = false, color = { 1, 1, .8, .5 },
      components = { C.IdleMotion { sway = { 0, 0, 360 }, turn = true, period = 10 } } }),
    W.image("Bar", ui .. "score", { .5, .5 }, { 0, 250 }, { 300, 100 }, { type = "Sliced", children = {
      W.text("Score", "0", { .5, .5 }, { 0, 2 }, { 260, 80 }, { fontSize = 64 }),
      W.image("Glow", D.loading .. "glow", { .5, .5 }, { 0, 0 }, { 380, 200 }, { active = false, color = light }),
    } }),
    W.group("Crown", {}, { pos = { 0, 170 } }),
  }, { pos = { x, 0 }, size = { 500, 600 } })
end

local function result()
  return W.group("Result", {
    W.full("Dim", D.loading .. "backdrop_warm", { touch = true }),
    W.image("Board", theme .. "panel", { .5, .5 }, { 0, 250 }, { 300, 140 }, { type = "Sliced", rot = { 0, 0, 25 }, children = {
      W.image("Vs", D.loading .. "vs", { .5, .5 }, { 0, 0 }, { 120, 120 }),
    } }),
    W.image("Line", ui .. "divider", { .5, .5 }, { 0, -60 }, { 16, 520 }, { type = "Sliced", active = false }),
    side("One", -320, { .4, .9, .4, .8 }),
    side("Two", 320, { .4, .6, 1, .8 }),
    D.stand("PlayerPoint", { -320, -200, -200 }),
    D.stand("OpponentPoint", { 320, -200, -200 }),
    W.image("WinCrown", ui .. "crown", { .5, .5 }, { 0, 0 }, { 150, 120 }, { active = false,
      components = { C.IdleMotion { bob = { 0, 10, 0 }, period = 1 } } }),
    T.object { "LoseCloud", active = false, fx.smoke { name = "Puff", at = { 0, 0, -50 } } },
    W.group("Buttons", D.result_buttons(), { fill = true }),
  }, { fill = true, active = false, components = { C.TwoPlayerResultControl {
    PlayerOneScoreText = R .. "/One/Bar/Score", PlayerTwoScoreText = R .. "/Two/Bar/Score", ScoreBar = R .. "/Board",
    OurSlidBar = R .. "/One/Bar", OpponentSlidBar = R .. "/Two/Bar", Line = R .. "/Line",
    NextBtn = R .. "/Buttons/Next", AgainBtn = R .. "/Buttons/Again", PlayerPoint = R .. "/PlayerPoint",
    OpponentPoint = R .. "/OpponentPoint", CrownOne = R .. "/One/Crown", CrownTwo = R .. "/Two/Crown",
    WinEffect = R .. "/WinCrown", LoseEffect = R .. "/LoseCloud", Stages = { R .. "/One/Stage", R .. "/Two/Stage" },
    stageLight1P = R .. "/One/Light", stageLight2P = R .. "/Two/Light",
    scoreLight1P = R .. "/One/Bar/Glow", scoreLight2P = R .. "/Two/Bar/Glow" } } })
end

local root = T.object { "双人对战UI",
  D.canvas {
    W.group("Progress", {
      -- Each bar lies along the middle line, read from its player's side.
      player_bar("One", -75, -90, "block_player", 1, "teal"),
      player_bar("Two", 75, 90, "block_two", 2, "red"),
    }, { fill = true, active = false }),
    result(),
    -- After the result, so the corner's return stands over it once the game is over.
    D.pause("Canvas"),
  },
  C.TwoPlayerModeUIManager {
    UICamera = "UICamera", ProressObj = "Canvas/Progress", PlayerOneProgress = "Canvas/Progress/One/Bar",
    PlayerTwoProgress = "Canvas/Progress/Two/Bar", TwoPlayerResultControl = "Canvas/Result",
    CookMealPauseControl = "Canvas/Pause",
  },
}

return T.template(D.on_layer(root, D.UI_LAYER))
