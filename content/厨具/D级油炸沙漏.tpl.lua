-- The grade-D deep-fry basket, held over the fryer's oil until a swipe dips it in.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "D级油炸沙漏",
  -- A swipe or a drag anywhere on the basket and its handle.
  C.BoxCollider { center = { 0, .27, .05 }, size = { .24, .16, .34 }, isTrigger = true },
  C.CookerBase { CookerLevel = "D", CookerRenderer = "Model" },
  T.object { "Model", at = { 0, .2, -.01 },
    -- The wire floor and walls hold the food, so it tumbles inside when the basket is shaken. The thin
    -- wires cast no shadow, which would only speckle the oil under them.
    T.object { "Floor", C.BoxCollider { center = { 0, -.004, 0 }, size = { .2, .008, .18 } } },
    T.object { "Front", C.BoxCollider { center = { 0, .05, .092 }, size = { .2, .1, .004 } } },
    T.object { "Back", C.BoxCollider { center = { 0, .05, -.092 }, size = { .2, .1, .004 } } },
    T.object { "Left", C.BoxCollider { center = { .102, .05, 0 }, size = { .004, .1, .18 } } },
    T.object { "Right", C.BoxCollider { center = { -.102, .05, 0 }, size = { .004, .1, .18 } } },
    C.MeshRenderer { castShadows = false, mesh = "kitchen/cookers/basket_d", materials = { "kitchen/cooker_wear" } } },
})
