-- The sandwich game: a plate on the kitchen counter, a grid of ingredient stacks beside it and a bubble
-- showing the sandwich wanted. One player's game at the top; the second player's copy waits inactive
-- under "做三明治玩家二", far to the side, with its cameras already turned to the right half of the screen,
-- until the two-player display wakes it.
local T = require "kit.template"
local G = require "littlegame.三明治.kitchen"
local C = T.C

local ROOT = "三明治"
local SECOND = "做三明治玩家二"

return T.scene {
  name = "(副本)比赛做三明治",
  T.object { ROOT,
    T.object { "Sun", rot = { 55, 160, 0 }, C.Light {} },
    G.pools(),
    G.copy("Game", "Game", { player = 1, cameraAt = G.WHOLE_AT, cameraRot = { G.TILT, 180, 0 }, mainTag = "MainCamera",
                             tipAt = { 0, -400, 0 } }),
    T.object { SECOND, at = { 40, 0, 0 },
      G.copy(SECOND .. "/Game", "Game", { player = 2, active = false, cameraAt = G.HALF_AT, cameraRot = { G.TILT, 180, -90 },
                                          viewport = { .5, 0, 1, 1 }, tipAt = { 3000, -400, 0 }, tipRot = { 0, 0, -90 } }) },
  },
}
