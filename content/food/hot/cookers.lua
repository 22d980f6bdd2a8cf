-- The pot and the oven as cooker templates, one per grade: grade A shines in its own colours, grades B to
-- D stand in the worn material whose rust shows the uses left.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

local cookers = {}

local function worn(g) return g ~= "A" and { "kitchen/cooker_wear" } or nil end

-- The pot on the pot station's stove: steam rises while it simmers and smoke when the food burns.
function cookers.pot(g)
  return T.template(T.object { g .. "级锅",
    C.PotCooker { CookerLevel = g, CookerRenderer = "Model", Cooker = "Model", WhiteSmokeEffect = "Steam",
                  BurnSmokeEffect = "Smoke" },
    T.object { "Model", at = { 0, .052, 0 }, C.MeshRenderer { mesh = "kitchen/cookers/pot_" .. g:lower(), materials = worn(g) } },
    -- Thin wisps that leave the soup quickly and swell above the rim, so the soup shows through them.
    fx.steam { at = { 0, .2, 0 }, active = false, rate = 8, radius = .07, size = { .04, .06 }, speed = { .2, .3 },
               endSize = 3.2, startColor = { 1, 1, 1, .32 } },
    fx.smoke { at = { 0, .17, 0 }, active = false, rate = 10, radius = .06 },
  })
end

-- The oven on the worktop: its glass door is hinged at the bottom and falls open towards the player, the
-- tray slides in and out on its holder, and the yellow button on its side bakes faster while held.
function cookers.oven(g)
  return T.template(T.object { g .. "级烤箱",
    C.OvenCooker { CookerLevel = g, CookerRenderer = "Model", Cooker = "Model", Door = "Model/Door",
                   BakingTrayParent = "Model/TrayHolder", GestureHintPoint = "Model/HintPoint", OvenColls = { "Body" },
                   -- Inside, the tray stands towards the door, where the window shows it from the camera's height.
                   BakingTrayParentZValues = { 1, .264, .045 },
                   Button = "Model/Button", ButtonCap = "Model/Button/Cap", ButtonHintEffect = "Model/Button/Hint",
                   WorkEffect = "Model/Glow", BurnEffect = "Model/Smoke", NormalOpenEffect = "Model/Puff",
                   BurnOpenEffect = "Model/BurntPuff", Mesh = "Model" },
    T.object { "Body", C.BoxCollider { center = { 0, .14, 0 }, size = { .4, .28, .32 } } },
    T.object { "Model", C.MeshRenderer { mesh = "kitchen/cookers/oven_" .. g:lower(), materials = worn(g) },
      T.object { "Door", at = { -.025, .035, .163 },
        C.MeshRenderer { mesh = "kitchen/cookers/oven_door_" .. g:lower(), materials = worn(g) },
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

return cookers
