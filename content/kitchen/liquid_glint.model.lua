-- The light on a soup in the pot: the pan's sheen and glistening points, laid over the soup's surface.
local kit = require "kit"
local R = .095
return kit.model { kit.lathe { profile = { { R, 0 }, { 0, 0 } }, color = "white", segments = 40, material = "kitchen/liquid_glint",
                               uv = { u = { .5 / R, 0, 0, .5 }, v = { 0, 0, .5 / R, .5 } } },
                   ao = false }
