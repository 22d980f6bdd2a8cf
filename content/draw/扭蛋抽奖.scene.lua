-- The appliance lottery: the capsule machine on a sunny backdrop, one capsule and a free second one,
-- with the once-more and return buttons. A draw starts with the key C in debug builds.
local T = require "kit.template"
local W = require "frontend.widgets"
local M = require "draw.machine"
local C = T.C
local theme = "ui/theme/"

local function button(name, sprite, anchor, at, size, t)
  t = t or {}
  t.touch = true
  t.components = { C.CommonUIButtonBase {} }
  return W.image(name, sprite, anchor, at, size, t)
end

local common = M.common()
common[#common + 1] = C.DrawManager { EggMachine = "", ShowControl = M.paths.show_control, DrawControllerIns = "",
  OnceMoreBtn = "Canvas/OnceMore", OnceMoreImg = "Canvas/OnceMore", FreeOnceMoreTex = theme .. "button_play",
  ReturnBtn = "Canvas/Return",
  DefaultCollectList = { { Type = "高级锅", PieceIndex = 0 }, { Type = "西式可乐机", PieceIndex = 0 } } }

return T.scene { name = "扭蛋抽奖",
  T.object { "Main Camera", at = { 0, 0, -10 }, tag = "MainCamera", C.Camera { background = { .98, .85, .62, 1 }, depth = -10 } },
  T.object { "Backdrop", C.RectTransform {}, C.Canvas { sortingOrder = 0 },
    W.full("Sky", "frontend/loading_art/backdrop_warm"),
    W.image("Glow", "frontend/loading_art/glow", { .5, .5 }, { 0, 40 }, { 900, 900 },
            { components = { C.IdleMotion { pulse = .05, period = 3 } } }) },
  M.tree("扭蛋抽奖", common, {
    button("OnceMore", theme .. "button_play", { .5, 0 }, { 190, 110 }, { 130, 130 }),
    button("Return", theme .. "button_close", { 0, 1 }, { 80, -80 }, { 96, 96 }, { active = false }),
  }),
}
