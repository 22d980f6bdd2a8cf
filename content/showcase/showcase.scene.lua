-- A dining corner to look at the kit by: the chef at a laid table, a tomato and a steaming pot.
-- It is the start scene until the game's own start-up scene exists.
local T = require "kit.template"
local C = T.C

return T.scene {
  name = "Showcase", buildIndex = 0,
  T.object { "Main Camera", at = { 0, 1.7, -3.6 }, rot = { 22, 0, 0 }, tag = "MainCamera",
    C.Camera { fieldOfView = 30, background = { 0.56, 0.87, 0.82, 1 } } },
  T.object { "Sun", rot = { 57, -25, 0 }, C.Light {} },
  T.object { "Table", at = { 0, 0, 0 }, C.MeshRenderer { mesh = "furniture/dining_set" } },
  T.object { "Chef", at = { -.9, 0, .4 }, rot = { 0, 150, 0 },
    C.SkinnedMeshRenderer { mesh = "cast/chef" }, C.Animator { controller = "cast/character" } },
  T.object { "Tomato", at = { .1, .47, 0 }, C.MeshRenderer { mesh = "food/tomato" } },
  T.object { "Pot", at = { .9, 0, .3 }, C.MeshRenderer { mesh = "kitchen/pot" },
    T.object { "Steam", at = { 0, .3, 0 },
      C.ParticleSystem { rate = 6, lifetime = { 1.2, 1.8 }, speed = { .15, .25 }, size = { .06, .1 }, endSize = 2.5,
                         startColor = { 1, 1, 1, .7 }, endColor = { 1, 1, 1, 0 }, angle = 12 } } },
}
