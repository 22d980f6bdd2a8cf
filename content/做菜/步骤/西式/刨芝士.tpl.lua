-- Grating cheese: the block comes down against the grater, and each downward swipe pushes it down the
-- teeth; a layer comes off and shreds fall onto the board below.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

return T.template(T.object { "刨芝士",
  C.ShredControl { ShredPoint = "Grater/ShredPoint", IngredientParent = "Block", IngredientSlice = "Shred",
                   IngredientSliceGeneratePoint = "Pile", DragCollider = "Block", ShredDistance = .05,
                   CloseDistance = .007, ShredCount = 5, ChoppingBlock = "Board" },
  T.object { "Board" },
  -- The grater stands facing the camera and the block is pressed onto its teeth from the front: the
  -- plane's normal points to the block, and what passes the teeth is shaved off behind them. It stands
  -- on the board's front half, so its top stays below the step line on a wide screen too.
  T.object { "Grater", at = { 0, .026, .01 }, C.MeshRenderer { mesh = "food/grater" },
    T.object { "ShredPoint", at = { 0, .09, .004 } } },
  T.object { "Block", at = { 0, .12, .029 }, C.BoxCollider { center = { 0, 0, 0 }, size = { .14, .14, .12 }, isTrigger = true },
    F.piece("芝士", "food/cheese", { at = { 0, -.045, 0 }, center = { 0, .045, 0 }, size = { .07, .09, .044 }, face = "cheese" }) },
  T.object { "Pile", at = { 0, .028, .09 } },
  T.object { "Shred", active = false, C.MeshRenderer { mesh = "food/cheese_shred" } },
})
