-- The inn's kitchen (see kitchen/row.lua): a pale hinoki worktop on a dark cedar front against a plastered
-- wall framed in dark wood, with paper windows and shelves of bowls; the sake pot at its drink station,
-- and the inn's sake set, soy, bowls, teapot and a basket of vegetables between the stations; its pot and
-- its iron plate stand on a charcoal stove of stone and cast iron, its basket over a cast-iron fryer.
local T = require "kit.template"
local C = T.C

return require "kitchen.row" {
  type = "日式",
  drink = "清酒壶",
  meshes = { worktop = "kitchen/inn/counter", desks = "kitchen/inn/desks", desk = "kitchen/inn/desk",
             wall = "kitchen/inn/wall", stove = "japaneserestaurant/厨具/模型/stove",
             fryer = "japaneserestaurant/厨具/模型/fryer", panFlames = "kitchen/inn/pan_flames" },
  things = function(put)
    return {
      -- Behind the sake pot its bottles and cups; the soy by the board, the vegetables behind it.
      put("SakeSet", "kitchen/inn/sake_set", { 1.3, 0, -.56 }, { 0, -12, 0 }),
      put("Soy", "kitchen/inn/soy", { .55, 0, -.42 }, { 0, 20, 0 }),
      put("Basket", "kitchen/inn/basket", { .3, 0, -.5 }, { 0, -20, 0 }),
      put("Teapot", "kitchen/inn/teapot", { -1.0, 0, -.5 }, { 0, 30, 0 }),
      put("Bowls", "kitchen/inn/bowls", { -1.22, 0, -.58 }),
      put("Soy2", "kitchen/inn/soy", { -2.02, 0, -.6 }, { 0, -25, 0 }),
      put("Basket2", "kitchen/inn/basket", { -2.8, 0, -.56 }, { 0, 40, 0 }),
      put("Bowls2", "kitchen/inn/bowls", { -3.62, 0, -.5 }, { 0, 20, 0 }),
      -- Before the stations, on the side away from each dial: a spoon by the pan, a towel by the fryer.
      put("Spoon", "kitchen/spoon", { -1.9, 0, -.2 }, { 0, 35, 0 }),
      put("Towel", "kitchen/towel", { -2.14, 0, -.16 }, { 0, 14, 0 }),
    }
  end,
  board = function(put)
    return {
      T.object { "Board", C.MeshRenderer { mesh = "kitchen/board" },
                 C.BoxCollider { center = { 0, .012, 0 }, size = { .44, .025, .29 } } },
      put("Knife", "kitchen/knife", { .3, .004, .16 }, { 90, 168, 0 }),
      T.object { "Cloth", at = { -.26, 0, .04 }, rot = { 0, 84, 0 }, scale = .8,
                 C.MeshRenderer { mesh = "kitchen/cloth", staticShadow = true } },
    }
  end,
}
