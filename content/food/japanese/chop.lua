-- The inn's cut steps: one food lying along x on the board, cut by four to six downward swipes from its
-- +x end towards -x; the last cut lets the end fall away. Its cut faces are shaded from its rim through
-- its ring to its core.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

local chop = {}

-- chop { name, piece = name, mesh =, size = { L, H, W }, rim =, ring =, core =, cuts = { first, last }, juice = }
function chop.step(t)
  local L, H, W = t.size[1], t.size[2], t.size[3]
  return T.template(T.object { t[1], scale = F.CUT_SCALE,
    C["Pantrovia.Cook.ChopControl"] { Knife = "Knife", KnifeCutHeight = F.KNIFE_CUT, IngredientsParent = "Food", CutPointsParet = "CutPoints",
                    OperationAreaObj = "Touch", EffectOriObject = t.juice or "food/japanese/juice_shallot", ExtraForce = { 0, 0, .3 } },
    T.object { "Food", at = { t.at or 0, F.ON_BOARD, 0 },
      F.piece(t.piece, t.mesh, { center = { 0, H / 2, 0 }, size = { L, H, W }, rim = t.rim, ring = t.ring, core = t.core }) },
    F.points("CutPoints", H + .02, t.cuts),
    F.knife(),
    F.touch(),
  })
end

return chop
