-- The challenge display: the AI's bar over the player's along the top, the pause corner, and the
-- challenge result with both chefs, their scores, the verdict and the chef's rank strip.
local T = require "kit.template"
local W = require "frontend.widgets"
local D = require "minigame.displays"
local fx = require "kit.fx"
local C = T.C
local ui, theme = D.ui, D.theme

local R = "Canvas/Result"

local function side(name, anchor, x, sprite, scoreName)
  return W.image(name, theme .. "panel", anchor, { x, -50 }, { 380, 540 }, { type = "Sliced", children = {
    W.image("Spot", D.loading .. "glow", { .5, .5 }, { 0, 20 }, { 380, 380 }, { color = { 1, .9, .6, .8 } }),
    -- The badge stands just above the card's top edge, clear of the hat of the chef below it (the chef is
    -- drawn over the card).
    W.image("Badge", sprite, { .5, 1 }, { 0, 48 }, { 110, 110 }),
    W.image("ScoreBox", ui .. "score", { .5, 0 }, { 0, 40 }, { 220, 100 }, { type = "Sliced", children = {
      W.text(scoreName, "0", { .5, .5 }, { 0, 2 }, { 200, 80 }, { fontSize = 64 }),
    } }),
  } })
end

local function result()
  return W.group("Result", {
    W.full("Dim", D.loading .. "backdrop_warm", { touch = true }),
    D.glow("Burst", { 0, 0 }, 900, { 1, 1, 1, .35 }),
    side("Ours", { .5, .5 }, -380, ui .. "radish", "Score"),
    side("Theirs", { .5, .5 }, 380, ui .. "ask", "Score"),
    D.stand("PlayerPoint", { -380, -170, -200 }),
    D.stand("OpponentPoint", { 380, -170, -200 }),
    W.image("ScoreBar", ui .. "banner", { .5, .5 }, { 0, 300 }, { 300, 110 }, { type = "Sliced", rot = { 0, 0, 30 } }),
    -- The verdict: the star over the score board, gold for a win and grey for a loss, and the crown on
    -- the outer corner of the card of the cook who won, so that a child sees at once who it was.
    W.group("Win", {
      W.image("Star", ui .. "stamp_win", { .5, .5 }, { 0, 290 }, { 170, 170 },
              { components = { C.IdleMotion { pulse = .06, period = .8 } } }),
      W.image("Crown", ui .. "crown", { .5, .5 }, { -380 - 150, 200 }, { 130, 130 }, { rot = { 0, 0, 18 } }),
    }, { fill = true, active = false }),
    W.group("Lose", {
      W.image("Star", ui .. "stamp_lose", { .5, .5 }, { 0, 290 }, { 170, 170 }),
      W.image("Crown", ui .. "crown", { .5, .5 }, { 380 + 150, 200 }, { 130, 130 }, { rot = { 0, 0, -18 } }),
    }, { fill = true, active = false }),
    T.object { "WinEffect", active = false, at = { 0, 200, -100 },
      fx.confetti { name = "Confetti", at = { 0, 0, 0 }, size = { 14, 24 }, speed = { 300, 600 }, gravity = { 0, -600, 0 }, radius = 60 } },
    T.object { "LostEffect", active = false, at = { 0, 200, -100 },
      fx.smoke { name = "Puff", at = { 0, 0, 0 } } },
    T.object { "CharacterEffect", active = false },
    T.object { "UpMan", active = false, at = { -380, 0, -100 }, fx.sparkles { name = "Sparkles", at = { 0, 0, 0 }, rate = 30, radius = 160 } },
    T.object { "UpGirl", active = false, at = { -380, 0, -100 }, fx.sparkles { name = "Sparkles", at = { 0, 0, 0 }, rate = 30, radius = 160 } },
    T.object { "Down", active = false, at = { -380, 0, -100 }, fx.smoke { name = "Smoke", at = { 0, 0, 0 } } },
    T.object { "UpStar", active = false, fx.sparkles { name = "Sparkles", at = { 0, 0, -20 }, rate = 24, radius = 40 } },
    T.object { "DownStar", active = false, fx.smoke { name = "Smoke", at = { 0, 0, 0 } } },
    W.image("Spotlight", "frontend/ui/spot", { .5, .5 }, { -380, 0 }, { 600, 600 }, { active = false }),
    D.rank_strip(R),
    -- The result's return, where the pause corner stood during the race.
    W.group("BackHolder", {
      W.button("Back", ui .. "button_back", { 0, 1 }, { 80, -80 }, { 110, 110 }, { components = { C.CommonUIButtonBase {} } }),
    }, { fill = true, active = false }),
    W.group("Buttons", D.result_buttons(), { fill = true }),
  }, { fill = true, active = false, components = { C.LittleGameResultControl {
    OurSideBar = R .. "/Ours", OpponentSideBar = R .. "/Theirs", PlayerPoint = R .. "/PlayerPoint",
    OpponentPoint = R .. "/OpponentPoint", ScoreBar = R .. "/ScoreBar", OurSideScoreText = R .. "/Ours/ScoreBox/Score",
    OpponentSideScoreText = R .. "/Theirs/ScoreBox/Score", WinMark = R .. "/Win", LoseMark = R .. "/Lose",
    RetryBtn = R .. "/Buttons/Next", AgainBtn = R .. "/Buttons/Again", backBtn = R .. "/BackHolder",
    CharacterEffect = R .. "/CharacterEffect", WinEffect = R .. "/WinEffect", LostEffect = R .. "/LostEffect",
    UpClothEffectMan = R .. "/UpMan", UpClothEffectGirl = R .. "/UpGirl", DownClothEffect = R .. "/Down",
    UpStarEffect = R .. "/UpStar", DownStarEffect = R .. "/DownStar", MaskSow = R .. "/Spotlight",
    LevelControl = R .. "/Strip", GameBadge = R .. "/Ours/Badge" } } })
end

local root = T.object { "比赛对战UI",
  D.canvas {
    W.group("Progress", {
      W.image("Track", theme .. "panel", { .5, 1 }, { 0, -92 }, { 860, 160 }, { type = "Sliced" }),
      -- The two bars stand 66 apart: their faces are a little smaller than that, so neither ring cuts the other.
      D.bar("AI", "block_ai", { 40, -58 }, 640, { anchor = { .5, 1 }, path = "Canvas/Progress/AI", component = C.LittleGameProgress, face = "red", icon = 62 }),
      D.bar("Player", "block_player", { 40, -124 }, 640, { anchor = { .5, 1 }, path = "Canvas/Progress/Player", face = "teal", icon = 62 }),
    }, { fill = true, active = false }),
    D.pause("Canvas"),
    result(),
  },
  C.LittleGameUIManager {
    UICamera = "UICamera", ProgressObj = "Canvas/Progress", AIProgress = "Canvas/Progress/AI",
    PlayerProgress = "Canvas/Progress/Player", ResultControl = "Canvas/Result", CookMealPauseControl = "Canvas/Pause",
  },
}

return T.template(D.on_layer(root, D.UI_LAYER))
