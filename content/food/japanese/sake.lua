-- The inn's sake things, in metres, standing on y = 0.
local kit = require "kit"
local S = kit.shape

local sake = {}

-- The sake pot: a white bottle with a round belly, a narrow neck and a blue band, 15 cm high.
function sake.pot()
  return { kit.lathe {
    profile = { { 0, 0 }, { .032, 0, .004 }, { .046, .04, .01 }, { .044, .07, color = 0x3a6ab0 }, { .036, .085, color = 0xf6f2ea },
                { .016, .115, .01 }, { .012, .135 }, { .016, .148, .003 }, { .012, .15 }, { .009, .14 }, { 0, .14 } },
    color = 0xf6f2ea, segments = 36, gloss = .7 } }
end

-- A small sake cup, 6 cm across.
function sake.cup()
  return { kit.lathe { profile = { { 0, 0 }, { .016, 0, .002 }, { .018, .006 }, { .03, .028, .002, color = 0x3a6ab0 }, { .031, .03, .001 },
                                   { .028, .029 }, { .015, .009 }, { 0, .008 } },
                       color = 0xf6f2ea, segments = 32, gloss = .7 } }
end

-- The sake in the cup, drawn full: clear and faintly golden; the step shows it to the cup's level.
function sake.liquid()
  return { kit.lathe { profile = { { 0, 0 }, { .015, 0 }, { .027, .019 }, { 0, .019 } }, color = 0xf2e6b8, segments = 28, gloss = .95 } }
end

-- The lacquered tray the pot and the cup stand on.
function sake.tray()
  return { kit.clay { shape = S.box(.13, .006, .08, .004):at(0, .006, 0), color = 0x8a2a22, gloss = .6, cells = 64 } }
end

return sake
