-- Pull radishes: a garden bed of twelve holes on a meadow, a basket at its corner. One player's game at
-- the top; the second player's copy waits inactive under "拔萝卜大赛玩家二", far to the side, with its
-- camera already turned to the right half of the screen, until the two-player display wakes it.
local T = require "kit.template"
local G = require "littlegame.拔萝卜.garden"
local fx = require "kit.fx"
local C = T.C

local ROOT = "拔萝卜"
local SECOND = "拔萝卜大赛玩家二"

-- The camera looks down 40 degrees onto the middle of the bed.
local CAMERA_AT, CAMERA_ROT = { 0, 9.65, 6.49 }, { 40, 180, 0 }

return T.scene {
  name = "(副本)拔萝卜",
  T.object { ROOT,
    T.object { "Sun", rot = { 50, 150, 0 }, C.Light {} },
    T.object { "Shaker", C.ShakeCameraControl { ShakeCameraTrans = "" } },
    T.object { "Bursts",
      C.QieLuoBoEffect { PoolManager = "Bursts" },
      C.LittleGamePoolManager { ObjectPoolInfos = { { obj = "炸弹爆炸", initPoolSize = 4, isAutoGrow = true } } },
      T.object { "炸弹爆炸", active = false,
        fx.smoke { name = "Smoke", at = { 0, .4, 0 }, rate = 40, scale = 4 },
        fx.sparkles { name = "Sparks", at = { 0, .5, 0 }, rate = 60, scale = 3 } },
    },
    G.copy("Game", "Game", { player = 1, cameraAt = CAMERA_AT, cameraRot = CAMERA_ROT, mainTag = "MainCamera" }),
    T.object { SECOND, at = { 40, 0, 0 },
      G.copy(SECOND .. "/Game", "Game", { player = 2, active = false, cameraAt = CAMERA_AT,
        cameraRot = { 40, 180, -90 }, size = 4.8, viewport = { .5, 0, 1, 1 } }) },
  },
}
