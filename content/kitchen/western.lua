-- The Western kitchen (see kitchen/row.lua): a cream worktop with a coral front against a tiled wall,
-- with the cola machine at its drink station and the diner's jars, bottles and bowls between the stations.
local T = require "kit.template"
local C = T.C

return require "kitchen.row" {
  type = "西式",
  drink = "可乐机",
  meshes = { worktop = "kitchen/counter", desks = "kitchen/desks", desk = "kitchen/desk", wall = "kitchen/wall" },
  things = function(put)
    return {
      -- What stands along the back of the worktop, between the stations so each view shows some on
      -- either side: the board's near view its eggs and its basil, each other station two or three things.
      put("Bottles", "kitchen/bottles", { 1.25, 0, -.66 }),
      -- By the cola machine, on the side away from the board, its cups, straws and a poured cola on a tray.
      put("DrinkThings", "kitchen/drink_things", { 1.13, 0, -.44 }, { 0, -10, 0 }),
      put("IceBucket", "kitchen/ice_bucket", { 1.56, 0, -.4 }, { 0, 30, 0 }),
      put("TomatoBowl", "kitchen/tomato_bowl", { .57, 0, -.36 }, { 0, 20, 0 }),
      -- The eggs stand back and a little small, so the step bar at the screen's left stays clear of them and
      -- the dishes waiting on the pass behind stay clear of the bowl.
      T.object { "Eggs", at = { .31, 0, -.49 }, rot = { 0, -25, 0 }, scale = .85,
        C.MeshRenderer { mesh = "kitchen/egg_bowl", staticShadow = true } },
      put("Herbs", "kitchen/herbs", { -.36, 0, -.4 }),
      put("Crock", "kitchen/crock", { -.54, 0, -.4 }),
      put("Shakers", "kitchen/shakers", { -1.0, 0, -.5 }, { 0, 10, 0 }),
      put("Jars", "kitchen/jars", { -1.2, 0, -.66 }),
      put("Herbs2", "kitchen/herbs", { -2.06, 0, -.56 }, { 0, 70, 0 }),
      put("Bottles2", "kitchen/bottles", { -2.0, 0, -.66 }, { 0, 15, 0 }),
      put("Plates", "kitchen/plates", { -2.86, 0, -.46 }),
      put("Crock2", "kitchen/crock", { -2.8, 0, -.66 }, { 0, 40, 0 }),
      put("Eggs2", "kitchen/egg_bowl", { -3.58, 0, -.46 }, { 0, 30, 0 }),
      put("Jars2", "kitchen/jars", { -3.65, 0, -.66 }, { 0, -10, 0 }),
      -- Before the stations, on the side away from each dial: a spoon by the pan, a towel by the fryer and
      -- a mitt by the oven.
      put("Spoon", "kitchen/spoon", { -1.9, 0, -.2 }, { 0, 35, 0 }),
      put("Towel", "kitchen/towel", { -2.14, 0, -.16 }, { 0, 14, 0 }),
      put("Mitt", "kitchen/mitt", { -2.86, 0, -.17 }, { 0, -30, 0 }),
    }
  end,
  board = function(put)
    return {
      T.object { "Board", C.MeshRenderer { mesh = "kitchen/board" },
                 C.BoxCollider { center = { 0, .012, 0 }, size = { .44, .025, .29 } } },
      put("Knife", "kitchen/knife", { .3, .004, .16 }, { 90, 168, 0 }),
      -- The tea towel lies folded lengthwise beside the board's right edge, a little smaller than the others'
      -- cloths, so that the whole of it stays on a 4:3 screen too.
      T.object { "Cloth", at = { -.26, 0, .04 }, rot = { 0, 84, 0 }, scale = .8,
                 C.MeshRenderer { mesh = "kitchen/cloth", staticShadow = true } },
    }
  end,
}
