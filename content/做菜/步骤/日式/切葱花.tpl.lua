-- Chopping a spring onion into little rings: it lies as its rings and its root end, and each downward
-- swipe at the next cut frees the ring under the knife, which tips over onto its face as it rolls from the
-- blade; the last cut lets the white root end fall back.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"
local J = require "food.japanese.board"

local RINGS = 6
local rings, list, cuts = {}, {}, {}
for i = 0, RINGS - 1 do
  local x = .05 - i * J.RING
  rings[#rings + 1] = T.object { "葱段" .. i, at = { x, 0, 0 },
    C.MeshRenderer { mesh = "food/japanese/shallot_ring" },
    C.BoxCollider { center = { 0, J.SHALLOT_R, 0 }, size = { J.RING, 2 * J.SHALLOT_R, 2 * J.SHALLOT_R } },
    C.Rigidbody { isKinematic = true, mass = .05, angularDrag = .4 } }
  list[#list + 1] = "Food/葱段" .. i
  cuts[#cuts + 1] = x - J.RING / 2
end
local rootAt = .05 - RINGS * J.RING + J.RING / 2
rings[#rings + 1] = T.object { "葱根", at = { rootAt, 0, 0 },
  C.MeshRenderer { mesh = "food/japanese/shallot_root" },
  C.BoxCollider { center = { -.025, J.SHALLOT_R, 0 }, size = { .05, 2 * J.SHALLOT_R, 2 * J.SHALLOT_R } },
  C.Rigidbody { isKinematic = true, mass = .1, angularDrag = .4 } }
list[#list + 1] = "Food/葱根"

return T.template(T.object { "切葱花", scale = F.CUT_SCALE,
  C.ChopShallotControl { Knife = "Knife", KnifeCutHeight = F.KNIFE_CUT, IngredientsParent = "Food", CutPointsParet = "CutPoints",
                         OperationAreaObj = "Touch", EffectOriObject = "food/japanese/juice_shallot", ShallotPiceList = list },
  T.object { "Food", at = { 0, F.ON_BOARD, 0 }, rings },
  F.points("CutPoints", .012, cuts),
  F.knife(),
  F.touch(),
})
