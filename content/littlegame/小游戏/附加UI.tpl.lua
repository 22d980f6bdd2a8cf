-- The overlay of a mode display: its own camera (over a half of the screen in two-player mode), and,
-- turned towards its player, the banners (the game's title over a dim, the start after the tutorial, the
-- finish), the floating score texts, and the red flash of a miss and of the clock's alarm.
local T = require "kit.template"
local W = require "frontend.widgets"
local D = require "minigame.displays"
local C = T.C
local ui = D.ui

local N = "Canvas/Rotate/Name"
local texts, textPaths = {}, {}
for i = 1, 6 do
  texts[i] = W.text("Text" .. i, "", { .5, .5 }, { 0, 0 }, { 200, 90 }, { fontSize = 56, color = { 1, 1, 1, 1 }, outline = 5, active = false })
  textPaths[i] = "Canvas/Rotate/Texts/Text" .. i
end

local function flash(name, color, period)
  return W.full(name, nil, { color = color, active = false, components = { C.IdleMotion { pulse = .04, period = period } } })
end

local root = T.object { "附加UI",
  D.canvas({
    W.group("Rotate", {
      W.group("Effect", {
        flash("Miss", { 1, .2, .15, .28 }, .3),
        flash("Alarm", { 1, .1, .1, .2 }, .5),
      }, { size = { 3000, 3000 }, active = false }),
      W.group("Name", {
        W.image("Mask", nil, { .5, .5 }, { 0, 0 }, { 3000, 3000 }, { color = { .12, .06, .1, .5 }, active = false, touch = true }),
        W.group("Title", {}, { active = false }),
        W.group("End", {
          W.image("Ribbon", ui .. "banner_red", { .5, .5 }, { 0, 0 }, { 620, 170 }, { type = "Sliced" }),
          W.image("Flag", ui .. "button_finish", { .5, .5 }, { 0, 20 }, { 240, 240 },
                  { components = { C.IdleMotion { pulse = .08, period = .6 } } }),
        }, { active = false }),
        W.group("Go", {
          W.image("Ribbon", ui .. "banner", { .5, .5 }, { 0, 0 }, { 620, 170 }, { type = "Sliced" }),
          W.image("Tick", ui .. "button_go", { .5, .5 }, { 0, 20 }, { 240, 240 },
                  { components = { C.IdleMotion { pulse = .1, period = .5 } } }),
        }, { active = false }),
      }, { components = { C.LittleGameUINameControl { Mask = N .. "/Mask", Obj = N .. "/Title", EndObj = N .. "/End",
                                                      GuidEndObj = N .. "/Go" } } }),
      W.group("Texts", texts, { components = { C.LittleGameUIText { texts = textPaths } } }),
    }, {}),
  }, { layer = D.OVERLAY_LAYER, depth = 4, order = 8 }),
  C.ExtraUIController { ExtraUICamera = "UICamera", UIText = "Canvas/Rotate/Texts", NameControl = N,
                        FailEffect = "Canvas/Rotate/Effect", RotateRoot = "Canvas/Rotate" },
}

return T.template(D.on_layer(root, D.OVERLAY_LAYER))
