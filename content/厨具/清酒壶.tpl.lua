-- The inn's drink station: a white sake pot on a red lacquered tray beside the place for the cup. The pot
-- is picked up and tipped over the cup to pour; at home it wiggles to be picked up.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
return T.template(T.object { "清酒壶",
  C.SakePotCooker { CookerRenderer = "Tray", Pot = "Pot", Spout = "Pot/Spout", PourEffect = "Pot/Spout/Stream",
                    CupPoint = "CupPoint", _shakeHint = "Pot", PourAngle = 58 },
  T.object { "Tray", C.MeshRenderer { mesh = "food/japanese/sake_tray" } },
  T.object { "Pot", at = { .06, .012, 0 },
    C.MeshRenderer { mesh = "food/japanese/sake_pot" }, C.BoxCollider { center = { 0, .075, 0 }, size = { .1, .16, .1 } }, C.ShakeHint {},
    T.object { "Spout", at = { 0, .15, 0 },
      fx.steam { name = "Stream", rate = 200, lifetime = { .2, .3 }, speed = { .15, .25 }, size = { .008, .011 }, endSize = .8,
                 angle = 4, radius = .002, startColor = { .98, .94, .8, .95 }, endColor = { .98, .94, .8, .7 },
                 gravity = { 0, -1.5, 0 }, drag = 0, spin = { 0, 0 }, play = false } } },
  T.object { "CupPoint", at = { -.07, .012, .02 } },
})
