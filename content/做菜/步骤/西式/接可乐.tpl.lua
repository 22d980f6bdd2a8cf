-- A cola from the machine: holding its button pours a brown stream into the cup, which fills in portions
-- as the dial runs, brims over from red on and keeps its ice afloat on top.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
return T.template(T.object { "接可乐",
  C.GetDrinkControl { Cup = "Cup", PourEffect = "Stream", OverflowEffect = "Cup/Overflow", LiquidRenderer = "Cup/Cola",
                      IceCubeParent = "Cup/Ice", PressCount = 10,
                      IceCubesList = { "food/hot/ice_1", "food/hot/ice_2", "food/hot/ice_3", "food/hot/ice_4" } },
  T.object { "Cup", C.MeshRenderer { mesh = "food/hot/cup" },
    T.object { "Cola", at = { 0, .004, 0 }, C.MeshRenderer { mesh = "food/hot/cola" } },
    T.object { "Ice", at = { 0, .092, 0 } },
    fx.steam { name = "Overflow", at = { 0, .1, 0 }, active = false, rate = 24, lifetime = { .4, .7 }, speed = { .05, .12 },
               size = { .008, .016 }, endSize = 1.2, angle = 70, radius = .03, startColor = { .95, .86, .72, .95 },
               endColor = { .55, .3, .15, 0 }, gravity = { 0, -.6, 0 } },
  },
  fx.steam { name = "Stream", at = { 0, .152, .172 }, rot = { 180, 0, 0 }, rate = 260, lifetime = { .18, .24 }, speed = { .5, .6 },
             size = { .014, .018 }, endSize = .8, angle = 2, radius = .003, startColor = { .36, .16, .07, 1 },
             endColor = { .4, .2, .1, .8 }, gravity = { 0, -1.5, 0 }, drag = 0, spin = { 0, 0 }, play = false },
})
