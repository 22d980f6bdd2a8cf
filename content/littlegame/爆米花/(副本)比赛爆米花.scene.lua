-- Popcorn: kernels poured into a big popper, popped by a finger. One player's game at the top; the
-- second player's copy waits inactive under "爆米花玩家二", far to the side, with its camera already
-- turned to the right half of the screen, until the two-player display wakes it.
local T = require "kit.template"
local G = require "littlegame.爆米花.popper"
local C = T.C

local ROOT = "爆米花"
local SECOND = "爆米花玩家二"

return T.scene {
  name = "(副本)比赛爆米花",
  T.object { ROOT,
    -- One sun over both players' poppers.
    T.object { "Sun", rot = { 40, 160, 0 }, C.Light {} },
    G.copy("Game", "Game", { player = 1, mainTag = "MainCamera" }),
    T.object { SECOND, at = { 40, 0, 0 },
      G.copy(SECOND .. "/Game", "Game", { player = 2, active = false, cameraRot = { 0, 180, -90 },
        viewport = { .5, 0, 1, 1 }, worldX = 40 }) },
  },
}
