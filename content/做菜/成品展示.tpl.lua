-- The show of a freshly finished dish: over the dimmed kitchen it turns on a warm glow with soft rays and
-- twinkles, with sparkles and confetti for a good dish and a puff of smoke for a burnt one. It is a canvas
-- of its own above the order board's, so the dish stands in front of the dimming.
local T, fx = require "kit.template", require "kit.fx"
local W = require "frontend.widgets"
local C = T.C

-- Twinkles round the dish, each swelling and fading on its own beat.
local twinkles = {}
for i, t in ipairs { { -250, 130, 66 }, { 220, 150, 54 }, { 290, -40, 62 }, { -300, -60, 50 }, { -120, 190, 42 }, { 120, -230, 52 },
                     { -110, -250, 40 }, { 320, 80, 40 } } do
  twinkles[i] = W.image("Twinkle" .. i, "kitchen/ui/twinkle", { .5, .5 }, { t[1], t[2] }, { t[3], t[3] },
    { components = { C.IdleMotion { pulse = .45, period = .9 + (i % 3) * .25, delay = i * .13 } } })
end
local full = C.RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }
return T.template(T.object { "成品展示", C.RectTransform {}, C.Canvas { sortingOrder = 20 },
  C.ShowFinishedDishControl { ShowPanel = "Panel", DishParent = "Panel/Stage/DishParent", GoodEffect = "Panel/Stage/Good",
                              BadEffect = "Panel/Stage/Bad" },
  T.object { "Panel", active = false, full,
    -- Behind the dish: a warm glow, soft rays turning slowly and twinkles coming and going round it.
    W.image("Glow", "kitchen/ui/burst_glow", { .5, .5 }, { 0, 10 }, { 620, 620 },
            { color = { 1, 1, 1, .7 }, components = { C.IdleMotion { pulse = .06, period = 1.6 } } }),
    W.image("Rays", "kitchen/ui/soft_rays", { .5, .5 }, { 0, 10 }, { 900, 900 },
            { components = { C.IdleMotion { sway = { 0, 0, -360 }, turn = true, period = 16 } } }),
    twinkles,
    -- The stage in metres: the dish and its effects, tilted so the dish is seen from above.
    T.object { "Stage", at = { 0, -60, 0 }, rot = { 32, 180, 0 }, scale = 1250,
      T.object { "DishParent" },
      T.object { "Good", active = false, fx.sparkles { at = { 0, .02, 0 }, radius = .12 },
                 fx.confetti { at = { 0, .12, 0 }, loop = true } },
      T.object { "Bad", active = false, fx.smoke { at = { 0, -.02, 0 }, rate = 10 } },
    },
  },
})
