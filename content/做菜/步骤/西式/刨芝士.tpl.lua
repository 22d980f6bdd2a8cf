-- Grating cheese: a box grater stands on a plate on the board, and the block is held against its front
-- face; each downward swipe pushes the block down the teeth, a layer comes off, and tufts of shreds heap
-- up on the plate before it.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"
local board = require "food.board"

-- The step is drawn larger than life, as the cut steps are; its things stand on the board's top, which
-- is ON in the scaled frame.
local SCALE = 1.25
local ON = .026 / SCALE
-- The grater stands on the plate's floor towards its back; its front face is the cutting plane.
local PLATE = { 0, ON, .03 }
local GRATER = { 0, ON + .006, .002 }
local FACE = GRATER[3] + board.GRATER_FACE

return T.template(T.object { "刨芝士", scale = { SCALE, SCALE, SCALE },
  C.ShredControl { ShredPoint = "Grater/ShredPoint", IngredientParent = "Block", IngredientSlice = "Shred",
                   IngredientSliceGeneratePoint = "Pile", DragCollider = "Block", ShredDistance = .04,
                   CloseDistance = .007, ShredCount = 5, ChoppingBlock = "Board" },
  T.object { "Board" },
  F.prop("Plate", "food/cheese_plate", { at = PLATE }),
  -- The grater faces the camera and the block is pressed onto its teeth from the front: the plane's
  -- normal points to the block, and what passes the teeth is shaved off behind them.
  T.object { "Grater", at = GRATER, C.MeshRenderer { mesh = "food/grater" },
    T.object { "ShredPoint", at = { 0, .065, board.GRATER_FACE + .002 } } },
  -- The block's back starts one layer past the plane, over the middle rows of teeth: two rows show below
  -- it and two above, and each stroke takes it down the lower ones.
  T.object { "Block", at = { 0, ON + .006 + .046 + .021, FACE + .002 + .022 - .007 },
    C.BoxCollider { center = { 0, 0, 0 }, size = { .14, .14, .12 }, isTrigger = true },
    F.piece("芝士", "food/cheese", { at = { 0, -.021, 0 }, center = { 0, .021, 0 }, size = { .042, .042, .044 }, face = "cheese" }) },
  -- The shreds heap on the plate before the block.
  T.object { "Pile", at = { 0, ON + .007, .078 } },
  T.object { "Shred", active = false, C.MeshRenderer { mesh = "food/cheese_shred" } },
})
