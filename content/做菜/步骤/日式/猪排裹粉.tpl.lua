-- Coating the pork cutlet in flour: it drops into the tray and four swipes to the right roll it over; each
-- roll whitens its coat and puffs the flour up.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

local puff = { name = "Puff", at = { 0, .04, 0 }, play = false, startColor = { 1, 1, 1, .95 }, endColor = { 1, .98, .94, 0 }, speed = { .12, .3 },
               size = { .012, .028 }, gravity = { 0, -.6, 0 }, radius = .05, angle = 60, bursts = { { time = 0, count = 30 } } }

return T.template(T.object { "猪排裹粉", scale = { 1.3, 1.3, 1.3 },
  C.CoverFlourControl { InteractableObj = "Food", InteractiveAreaObj = "Touch", TransitionStart = 0, FlourEffect = "Puff",
                        RotateDelta = 180, MoveDelta = -.03 },
  F.prop("Tray", "food/flour_tray", { at = { 0, .02, 0 } }),
  -- The cutlet turns about its own length: its object's forward axis runs along world x.
  T.object { "Food", at = { .05, .044, 0 }, rot = { 0, 90, 0 },
    F.prop("Cutlet", "food/japanese/cutlet", { at = { 0, -.011, 0 }, rot = { 0, -90, 0 }, materials = { "food/japanese/cutlet_coat" } }) },
  fx.splash(puff),
  F.touch(),
})
