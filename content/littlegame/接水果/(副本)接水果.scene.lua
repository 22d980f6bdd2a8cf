-- Catch fruit: the chef with its basket on an orchard meadow, fruit, stones and bombs falling from a row
-- above. One player's game at the top; the second player's copy waits inactive under "接水果玩家二", far
-- to the side, with its camera already turned to the right half of the screen, until the two-player
-- display wakes it.
local T = require "kit.template"
local G = require "littlegame.接水果.orchard"
local C = T.C

local ROOT = "接水果"
local SECOND = "接水果玩家二"

-- The camera looks at the chef from the front, a little down; the game moves it back to fit the screen.
local CAMERA_AT, CAMERA_ROT = { 0, 2.5, 7.4 }, { 5, 180, 0 }

return T.scene {
  name = "(副本)接水果",
  T.object { ROOT,
    T.object { "Sun", rot = { 45, 160, 0 }, C.Light {} },
    T.object { "Shaker", C.ShakeCameraControl { ShakeCameraTrans = "" } },
    G.copy("Game", "Game", { player = 1, cameraAt = CAMERA_AT, cameraRot = CAMERA_ROT, mainTag = "MainCamera" }),
    T.object { SECOND, at = { 40, 0, 0 },
      G.copy(SECOND .. "/Game", "Game", { player = 2, active = false, cameraAt = { 0, 1.59, 6.93 },
        cameraRot = { 5, 180, -90 }, viewport = { .5, 0, 1, 1 } }) },
  },
}
