-- Japanese chopping: a counter with a chopping block, the food on it held by the chef's hand, and a belt
-- of plates behind. One player's game at the top; the second player's copy waits inactive under
-- "日式料理玩家二", 14 to the left, with its camera already turned to the right half of the screen, until
-- the two-player display wakes it.
local T = require "kit.template"
local G = require "littlegame.日式料理.board"
local C = T.C

local ROOT = "日式料理"
local SECOND = "日式料理玩家二"

return T.scene {
  name = "(副本)日式料理",
  T.object { ROOT,
    T.object { "Sun", rot = { 55, 20, 0 }, C.Light {} },
    T.object { "Shaker", C.ShakeCameraControl { ShakeCameraTrans = "" } },
    G.copy("Game", "Game", { player = 1, mainTag = "MainCamera", arrival = { 90, 180, 0 } }),
    T.object { SECOND, at = { -14, 0, 0 },
      G.copy(SECOND .. "/Game", "Game", { player = 2, active = false, cameraRoll = { 0, 0, -90 }, fov = 21,
        viewport = { .5, 0, 1, 1 }, arrival = { -90, 0, 0 } }) },
  },
}
