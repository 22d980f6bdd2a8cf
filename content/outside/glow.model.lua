-- A disc one metre across facing +y, mapped edge to edge by the glow (outside/glow).
local kit = require "kit"
return kit.model { kit.lathe { profile = { { .5, 0 }, { 0, 0 } }, color = "white", segments = 32, material = "outside/glow",
                               uv = { u = { 1, 0, 0, .5 }, v = { 0, 0, 1, .5 } } },
                   ao = false }
