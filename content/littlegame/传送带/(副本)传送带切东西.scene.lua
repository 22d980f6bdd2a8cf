-- Conveyor cut: fruit and vegetables ride a belt past the chef, who chops them with a tap. One player's
-- game at the top; the second player's copy waits inactive under "传送带切东西玩家二", twenty metres
-- aside, with its camera already turned to the right half of the screen, until the two-player display
-- wakes it. Each copy's camera is moved to fit its belt and chef to the screen (or its half).
local T = require "kit.template"
local G = require "littlegame.传送带.factory"
local C = T.C

local ROOT = "传送带切东西"
local SECOND = ROOT .. "玩家二"

-- The camera looks along the belt from beside its end, turned a little towards the chef and down.
local CAMERA_AT, CAMERA_ROT = { -2.2, 2.6, 8.5 }, { 20, 156.5, 0 }

return T.scene {
  name = "(副本)传送带切东西",
  T.object { ROOT,
    T.object { "Sun", rot = { 50, 140, 0 }, C.Light {} },
    G.copy("Game", "Game", { player = 1, cameraAt = CAMERA_AT, cameraRot = CAMERA_ROT, mainTag = "MainCamera" }),
    T.object { SECOND, at = { 20, 0, 0 },
      G.copy(SECOND .. "/Game", "Game", { player = 2, active = false, cameraAt = CAMERA_AT,
        cameraRot = { 20, 156.5, -90 }, viewport = { .5, 0, 1, 1 } }) },
  },
}
