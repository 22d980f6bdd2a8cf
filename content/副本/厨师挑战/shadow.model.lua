-- The computer chef's blob shadow on the stage floor.
local kit = require "kit"
return kit.model { kit.disc { radius = .32, height = .002, color = 0x2a1a20, segments = 24, material = "副本/厨师挑战/shadow" }, ao = false }
