-- The cookers as templates, one per kind and grade: grade A shines in its own colours, grades B to D stand
-- in the worn material whose rust shows the uses left. Each takes its models from `models`, a folder of
-- models named by kind and grade ("pot_a"), the kitchen's own cookers (kitchen/cookers/) when absent, so
-- another restaurant's cookers of other looks keep every part the steps move.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

local cookers = {}

local function worn(g) return g ~= "A" and { "kitchen/cooker_wear" } or nil end
local function model(models, kind, g) return (models or "kitchen/cookers/") .. kind .. "_" .. g:lower() end

-- The pot on the pot station's stove: steam rises while it simmers and smoke when the food burns.
function cookers.pot(g, models)
  return T.template(T.object { g .. "级锅",
    C.PotCooker { CookerLevel = g, CookerRenderer = "Model", Cooker = "Model", WhiteSmokeEffect = "Steam",
                  BurnSmokeEffect = "Smoke" },
    T.object { "Model", at = { 0, .052, 0 }, C.MeshRenderer { mesh = model(models, "pot", g), materials = worn(g) } },
    -- Thin wisps that leave the soup quickly and swell above the rim, so the soup shows through them.
    fx.steam { at = { 0, .2, 0 }, active = false, rate = 8, radius = .07, size = { .04, .06 }, speed = { .2, .3 },
               endSize = 3.2, startColor = { 1, 1, 1, .32 } },
    fx.smoke { at = { 0, .17, 0 }, active = false, rate = 10, radius = .06 },
  })
end

-- The oven on the worktop: its glass door is hinged at the bottom and falls open towards the player, the
-- tray slides in and out on its holder, and the yellow button on its side bakes faster while held.
function cookers.oven(g, models)
  return T.template(T.object { g .. "级烤箱",
    C.OvenCooker { CookerLevel = g, CookerRenderer = "Model", Cooker = "Model", Door = "Model/Door",
                   BakingTrayParent = "Model/TrayHolder", GestureHintPoint = "Model/HintPoint", OvenColls = { "Body" },
                   -- Inside, the tray stands towards the door, where the window shows it from the camera's height.
                   BakingTrayParentZValues = { 1, .264, .045 },
                   Button = "Model/Button", ButtonCap = "Model/Button/Cap", ButtonHintEffect = "Model/Button/Hint",
                   WorkEffect = "Model/Glow", BurnEffect = "Model/Smoke", NormalOpenEffect = "Model/Puff",
                   BurnOpenEffect = "Model/BurntPuff", Mesh = "Model" },
    T.object { "Body", C.BoxCollider { center = { 0, .14, 0 }, size = { .4, .28, .32 } } },
    T.object { "Model", C.MeshRenderer { mesh = model(models, "oven", g), materials = worn(g) },
      T.object { "Door", at = { -.025, .035, .163 },
        C.MeshRenderer { mesh = model(models, "oven_door", g), materials = worn(g) },
        T.object { "Window", at = { 0, .093, .002 },
          C.MeshRenderer { mesh = "kitchen/cookers/oven_window", materials = { "food/hot/glass" } },
          T.object { "Glint", C.MeshRenderer { mesh = "kitchen/cookers/oven_glint", materials = { "kitchen/cookers/oven_glint" },
                                               castShadows = false, receiveShadows = false } } } },
      T.object { "TrayHolder", at = { -.025, .044, 1 }, scale = .78 },
      T.object { "HintPoint", at = { -.025, .1, .2 } },
      -- Behind the closed door's window (the glow is off whenever the door opens).
      T.object { "Glow", at = { -.025, .128, .158 }, active = false,
        C.MeshRenderer { mesh = "food/hot/oven_glow", materials = { "food/hot/glow" }, castShadows = false,
                         receiveShadows = false },
        T.object { "Heaters", at = { 0, 0, -.018 },
          C.MeshRenderer { mesh = "food/hot/oven_heaters", castShadows = false, receiveShadows = false } } },
      T.object { "Button", at = { .16, .06, .163 }, C.SphereCollider { radius = .03 }, C.GestureEvent {},
        C.MeshRenderer { mesh = "food/hot/oven_button" },
        T.object { "Cap", C.MeshRenderer { mesh = "food/hot/oven_button_cap" } },
        fx.sparkles { name = "Hint", at = { 0, 0, .02 }, active = false, rate = 6, radius = .03 } },
      fx.smoke { at = { -.025, .29, 0 }, active = false, rate = 10 },
      fx.steam { name = "Puff", at = { -.025, .15, .2 }, active = false, rate = 16, radius = .08 },
      fx.smoke { name = "BurntPuff", at = { -.025, .15, .2 }, active = false, rate = 18, radius = .08 },
    },
  })
end

-- The iron plate on the iron-plate station's stove; its step is made on the plate. The pan and what fries
-- on it are drawn a fifth larger than the pan model, so the food fills the station's view.
function cookers.pan(g, models)
  return T.template(T.object { g .. "级铁板锅",
    C.IronPlateCooker { CookerLevel = g, CookerRenderer = "Model", StepPoint = "Model/StepPoint",
                        EffectPoint = "Model/EffectPoint" },
    -- An upward swipe anywhere on the pan turns the food over.
    C.BoxCollider { center = { 0, .06, 0 }, size = { .36, .08, .34 } },
    T.object { "Model", at = { 0, .052, 0 }, rot = { 0, -8, 0 }, scale = 1.2,
      C.MeshRenderer { mesh = model(models, "pan", g), materials = worn(g) },
      T.object { "StepPoint", at = { 0, .012, 0 } },
      -- Under the pan, where the stove's flames burn: the station hangs its cook effect here.
      T.object { "EffectPoint", at = { 0, -.038, 0 } },
    },
  })
end

-- The deep-fry basket, held over the fryer's oil until a swipe dips it in.
function cookers.basket(g, models)
  return T.template(T.object { g .. "级油炸沙漏",
    -- A swipe or a drag anywhere on the basket and its handle.
    C.BoxCollider { center = { 0, .27, .05 }, size = { .24, .16, .34 }, isTrigger = true },
    C.CookerBase { CookerLevel = g, CookerRenderer = "Model" },
    T.object { "Model", at = { 0, .2, -.01 },
      -- The wire floor and walls hold the food, so it tumbles inside when the basket is shaken. The thin
      -- wires cast no shadow, which would only speckle the oil under them.
      T.object { "Floor", C.BoxCollider { center = { 0, -.004, 0 }, size = { .2, .008, .18 } } },
      T.object { "Front", C.BoxCollider { center = { 0, .05, .092 }, size = { .2, .1, .004 } } },
      T.object { "Back", C.BoxCollider { center = { 0, .05, -.092 }, size = { .2, .1, .004 } } },
      T.object { "Left", C.BoxCollider { center = { .102, .05, 0 }, size = { .004, .1, .18 } } },
      T.object { "Right", C.BoxCollider { center = { -.102, .05, 0 }, size = { .004, .1, .18 } } },
      C.MeshRenderer { castShadows = false, mesh = model(models, "basket", g), materials = worn(g) } },
  })
end

return cookers
