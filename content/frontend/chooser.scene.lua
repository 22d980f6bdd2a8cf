-- The developer's game chooser "小游戏开发选择" (development builds open it from the map panel): a rank
-- slider and a button a game, and one for the chef challenge, each loading its scene straight away with
-- the chosen rank saved.
local T = require "kit.template"
local W = require "frontend.widgets"
local names = require "littlegame.names"
local C = T.C

local theme, sel = "ui/theme/", "frontend/select/"

local buttons = {}
for i, member in ipairs(names.members) do
  local col, row = (i - 1) % 5, (i - 1) // 5
  buttons[i] = W.button(member, sel .. "game_" .. member, { .5, .5 }, { (col - 2) * 210, 140 - row * 200 }, { 180, 180 },
    { components = { C.LittleGameChooseButton { Game = member } } })
end
buttons[#buttons + 1] = W.button("厨师挑战", sel .. "mode_challenge", { .5, .5 }, { 0, -265 }, { 140, 140 },
  { components = { C.LittleGameChooseButton { Game = "厨师挑战" } } })

return T.scene {
  name = "小游戏开发选择",
  T.object { "Chooser",
    C.LittleGameChoose { Buttons = "Canvas/Buttons", Slider = "Canvas/Rank/Slider", SliderText = "Canvas/Rank/Text" },
    T.object { "Main Camera", at = { 0, 0, -10 }, tag = "MainCamera", C.Camera { background = { .75, .9, .95, 1 } } },
    T.object { "Canvas", C.RectTransform {}, C.Canvas {},
      W.full("Backdrop", "frontend/loading_art/backdrop_mint"),
      W.group("Rank", {
        T.object { "Slider", W.rect({ .5, .5 }, { -60, 0 }, { 600, 60 }),
          C.Image { sprite = theme .. "bar_track", type = "Sliced", raycastTarget = true },
          C.Slider { minValue = 1, maxValue = 10, wholeNumbers = true, handleRect = "Canvas/Rank/Slider/Handle",
                     fillRect = "Canvas/Rank/Slider/Fill" },
          W.image("Fill", theme .. "bar_fill", { 0, .5 }, { 0, 0 }, { 0, 30 }, { type = "Sliced" }),
          W.image("Handle", theme .. "star", { 0, .5 }, { 0, 0 }, { 80, 80 }),
        },
        W.text("Text", "一阶", { .5, .5 }, { 360, 0 }, { 200, 70 }, { fontSize = 44 }),
      }, { anchor = { .5, 1 }, pos = { 0, -80 } }),
      W.group("Buttons", buttons, { active = false }),
      W.image("Home", theme .. "button_home", { 0, 1 }, { 86, -86 }, { 120, 120 },
        { touch = true, components = { C.CommonUIButtonBase {}, C.LittleGameChooseButton { Game = "无" } } }),
    },
  },
}
