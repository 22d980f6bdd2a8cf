-- The chef editor's skin-colour cells: a clay disc of each of the five skin colours.
local ui = require "kit.ui"
local art = require "frontend.art"
local look = require "cast.chef.look"

local cells = {}
for i, colour in ipairs(look.skins) do cells[i] = art.dot { name = string.format("肤色%02d", i), color = colour, size = 96, rim = 6 } end
return ui.atlas { density = 2, cells }
