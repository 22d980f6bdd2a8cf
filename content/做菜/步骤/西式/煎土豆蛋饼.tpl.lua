-- The potato omelette in the pan: a bowl of beaten egg comes down, tips and pours; the sheet spreads
-- round the potato and fries; an upward swipe tosses it over and hurries the dial.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

local cubes = {}
for i, p in ipairs { { -.04, -.02 }, { .03, -.035 }, { -.005, .01 }, { .04, .025 }, { -.035, .04 }, { .01, -.05 }, { .055, -.005 } } do
  cubes[i] = T.object { "Potato" .. i, at = { p[1], .006, p[2] }, rot = { 0, i * 37, 0 },
    C.MeshRenderer { mesh = "fry/potato_cube", materials = { "fry/potato" } } }
end

return T.template(T.object { "煎土豆蛋饼",
  C.MakeOmeletteControl { EggWash = "Bowl", Omelette = "Cake/Sheet", PotatoEggCake = "Cake", IngredientParent = "Cake/Filling",
                          InteractiveAreaObj = "Touch", PourEffect = "Bowl/Stream", Oil = "Oil",
                          SideRange = { -.3, 1 }, Blend = .05 },
  T.object { "Oil", C.MeshRenderer { mesh = "fry/pan_oil" } },
  -- The cake turns about its middle.
  T.object { "Cake", at = { 0, .008, 0 },
    T.object { "Sheet", at = { 0, -.006, 0 }, C.MeshRenderer { mesh = "fry/omelette_sheet", materials = { "fry/omelette" } } },
    T.object { "Filling", cubes },
  },
  T.object { "Bowl", at = { .05, .13, .02 }, C.MeshRenderer { mesh = "fry/bowl" },
    T.object { "Egg", at = { 0, .03, 0 }, C.MeshRenderer { mesh = "fry/egg_pool" } },
    T.object { "Stream", at = { -.055, .04, 0 }, C.ParticleSystem {
      playOnAwake = false, rate = 60, lifetime = { .25, .35 }, speed = { .05, .1 }, size = { .012, .018 }, endSize = .8,
      angle = 4, radius = .004, gravity = { 0, -2.5, 0 }, startColor = fx.rgba(0xffd24a), endColor = fx.rgba(0xffc83a, .6) } },
  },
  T.object { "Touch", at = { 0, .03, 0 }, C.BoxCollider { size = { .22, .08, .22 }, isTrigger = true } },
})
