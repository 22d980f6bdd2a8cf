-- Plating: a plate with faint outlines on the kitchen table, a row of sweets, sushi and biscuits before
-- it. One player's game at the top; the second player's copy waits inactive under "食物摆盘玩家二", far to
-- the side, with its cameras already turned to the right half of the screen, until the two-player
-- display wakes it.
local T = require "kit.template"
local G = require "littlegame.摆盘.table"
local C = T.C

local ROOT = "摆盘"
local SECOND = "食物摆盘玩家二"

return T.scene {
  name = "(副本)比赛摆盘",
  T.object { ROOT,
    T.object { "Sun", rot = { 55, 160, 0 }, C.Light {} },
    T.object { "Shaker", C.ShakeCameraControl { ShakeCameraTrans = "" } },
    G.putEffects(),
    G.copy("Game", "Game", { player = 1, cameraAt = G.WHOLE_AT, cameraRot = { G.TILT, 180, 0 }, mainTag = "MainCamera" }),
    T.object { SECOND, at = { 40, 0, 0 },
      G.copy(SECOND .. "/Game", "Game", { player = 2, active = false, cameraAt = G.HALF_AT, cameraRot = { G.TILT, 180, -90 },
        fov = 30, foodSize = .6, viewport = { .5, 0, 1, 1 } }) },
  },
}
