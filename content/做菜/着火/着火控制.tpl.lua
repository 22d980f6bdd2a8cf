-- The kitchen fire's screen: the red alarm shine round the edges, a blocker while the fire starts, and the
-- panel that asks who puts the fire out: the chef (green, the chef's hat) or the player with the
-- extinguisher (red). The first fire ever shows the chef's button alone, pulsing.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local art, theme = "做菜/着火/着火/", "ui/theme/"
local centre = { .5, .5 }

local function button(name, sprite, at, marks, t)
  t = t or {}
  return W.image(name, art .. sprite, centre, at, { 190, 190 }, { touch = true, active = t.active,
    components = { C.CommonUIButtonBase {} }, children = marks })
end

return T.template(T.object { "着火控制",
  C.FireControl {
    CaughtFireHintPanel = "Canvas/Panel", PutOutFireForFreeBtn = "Canvas/Panel/Chef", SkipFreeBtn = "Canvas/Panel/Self",
    PutOutFireForFreeGuideBtn = "Canvas/Panel/Guide", BackPanelImg = "Canvas/Dim", ShineRedEffect = "Canvas/Shine",
    BlockBoard = "Canvas/Block", BigFireAtmosphere = "做菜/着火/大火",
  },
  T.object { "Canvas", C.RectTransform {}, C.Canvas { sortingOrder = 30 },
    W.full("Shine", art .. "shine", { active = false }),
    W.full("Dim", nil, { color = { .23, .13, .15, .45 }, touch = true }),
    W.full("Block", nil, { active = false, color = { 0, 0, 0, 0 }, touch = true }),
    W.image("Panel", theme .. "panel", centre, { 0, -10 }, { 620, 360 }, { type = "Sliced", active = false, children = {
      W.image("Badge", art .. "fire_badge", centre, { 0, 180 }, { 150, 150 }),
      button("Chef", "fire_chef", { -140, -10 }, {
        W.image("Coin", theme .. "coin", centre, { 70, -70 }, { 70, 70 }, { active = false }),
        W.image("Free", theme .. "star", centre, { 70, -70 }, { 70, 70 }),
      }),
      button("Self", "fire_self", { 140, -10 }),
      button("Guide", "fire_chef", { 0, -10 }, {}, { active = false }),
    } }),
  },
})
