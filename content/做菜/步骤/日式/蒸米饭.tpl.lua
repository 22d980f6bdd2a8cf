-- Steaming rice: a bamboo steamer of rice sits on the pot and its lid waits beside it, wiggling. Dragged
-- onto the steamer the lid sits, the rice steams and the steamer rattles on the pot; pressing the steamer
-- steams it faster, the grey grains turn plump and white, and left too long they scorch.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local pot = require "food.japanese.pot"

local ON_RIM = .2   -- the pot's rim above the station's point

return T.template(T.object { "蒸米饭",
  C.BoilRiceControl { Soup = "Soup", Steamer = "Steamer", SteamerLid = "Lid", LidSeat = "Steamer/Seat", _shakeHint = "Lid",
                      OtherRenderers = { "Steamer/Rice" }, SteamEffect = "Steamer/Steam", IsUseRiceEffect = true, ShakeStrength = .25 },
  T.object { "Steamer", at = { 0, ON_RIM, 0 },
    C.MeshRenderer { mesh = "food/japanese/steamer" },
    fx.steam { name = "Steam", at = { 0, pot.STEAMER_H + .05, 0 }, play = false, rate = 10, radius = .06 },
    T.object { "Rice", at = { 0, .012, 0 }, C.MeshRenderer { mesh = "food/japanese/rice", materials = { "food/japanese/rice" } } },
    -- The lid's seat on the steamer's top: a drop here seats the lid.
    T.object { "Seat", layer = 31, at = { 0, pot.STEAMER_H - .002, 0 }, C.BoxCollider { center = { 0, .01, 0 }, size = { .2, .02, .2 } } },
  },
  -- Presses on the steamer.
  T.object { "Soup", at = { 0, ON_RIM, 0 }, C.BoxCollider { center = { 0, .06, 0 }, size = { .27, .12, .27 } } },
  T.object { "Lid", at = { .26, .05, .1 }, rot = { 0, 0, 0 },
    C.MeshRenderer { mesh = "food/japanese/steamer_lid" }, C.BoxCollider { center = { 0, .03, 0 }, size = { .24, .06, .24 } }, C.ShakeHint {} },
})
