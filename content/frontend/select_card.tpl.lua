-- One card of the game carousel: root (GameSelectItem) -> holder (leans, pops in, bounces) -> icon
-- (grows towards the middle) -> dimming mask, and the card's "not in this game yet" sign; the selection
-- frame stands over the icon. The data source puts the game's picture on the icon.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local ui = "frontend/select/"

-- Pops from nothing past full size and settles.
local pop = { name = "pop", length = .4, frameRate = 30, frames = { { propName = "Scale", Items = {
  { rawValue = "0|0|1", frameIndex = 0 }, { rawValue = "1.15|1.15|1", frameIndex = 7 }, { rawValue = "1|1|1", frameIndex = 12 },
} } } }

return T.template(W.image("Card", ui .. "card_shape", { .5, .5 }, { 0, 0 }, { 230, 230 }, {
  color = { 1, 1, 1, 0 }, touch = true,
  components = { C.GameSelectItem { selectEffect = "Holder/Frame", maxSize = 1.2, minSize = .8, effectRadius = 460,
                                    offsetRadius = 700, XOffset = -18 } },
  children = {
    W.group("Holder", {
      W.image("Icon", nil, { .5, .5 }, { 0, 0 }, { 210, 210 }, { touch = true, children = {
        W.image("Mask", ui .. "card_shape", { .5, .5 }, { 0, 0 }, { 210, 210 }, { color = { .23, .13, .15, .38 } }),
        W.image("Soon", ui .. "soon", { .5, .5 }, { 62, -62 }, { 100, 100 }, { active = false }),
      } }),
      W.image("Frame", ui .. "select_frame", { .5, .5 }, { 0, 0 }, { 250, 250 }, { active = false,
        scale = 1.3, components = { C.IdleMotion { pulse = .04, period = 1.2 } } }),
    }, { size = { 230, 230 }, components = { C.SimpleAnimation { _data = pop } } }),
  },
}))
