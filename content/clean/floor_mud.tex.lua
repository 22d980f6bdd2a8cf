-- Mud on the floor, one splash under each piece of trash.
local S = require "clean.stains"
local body = {}
for i, p in ipairs(S.floorSpots) do body[#body + 1] = S.splash(p[1], p[2], 24, 0x8a6a48, .85, i) end
return S.picture(table.concat(body))
