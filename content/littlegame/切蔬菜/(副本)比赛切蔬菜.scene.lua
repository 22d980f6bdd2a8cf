-- The scene swipe cut and knife row share; its chooser wakes the side of the game the record started.
-- Swipe cut: vegetables, bombs and at the end a big pumpkin thrown up in front of a kitchen wall, cut by a
-- swipe; its second player's copy waits under "切蔬菜玩家二", thirty metres aside. Knife row: a row of
-- vegetables on a chopping table under a sweeping knife; its second copy waits under "切萝卜玩家二", ten
-- metres aside. Each second copy has its cameras already turned to the right half of the screen, until the
-- two-player display wakes it.
local T = require "kit.template"
local G = require "littlegame.切蔬菜.kitchen"
local K = require "littlegame.切萝卜.table"
local C = T.C

local SWIPE, KNIFE = "切蔬菜", "切萝卜"

-- Swipe cut's cameras stand in front of the wall and look straight at the items' plane; knife row's in
-- front of the table, a little above it.
local CAMERA_AT, CAMERA_ROT = { 0, 0, 10 }, { 0, 180, 0 }
local TABLE_AT = { 0, .12, 2 }

return T.scene {
  name = "(副本)比赛切蔬菜",
  T.object { "比赛切蔬菜",
    T.object { "Shaker", C.ShakeCameraControl { ShakeCameraTrans = SWIPE .. "/Game/Rig" } },
    T.object { "Choice", C.QieLuoBoGameChoice { QieShuCai = SWIPE, QieLuoBo = KNIFE } },
    T.object { SWIPE, active = false,
      -- Low behind the cameras, so each item's shadow falls on the wall just below it and reads as its own;
      -- from higher it fell a third of the screen lower, on the bottom edge under nothing.
      T.object { "Sun", rot = { 12, 166, 0 }, C.Light {} },
      G.copy(SWIPE .. "/Game", "Game", { player = 1, cameraAt = CAMERA_AT, cameraRot = CAMERA_ROT, mainTag = "MainCamera",
                                         pos = G.pos(0), shaker = "Shaker" }),
      T.object { SWIPE .. "玩家二", at = { -30, 0, 0 },
        G.copy(SWIPE .. "/" .. SWIPE .. "玩家二/Game", "Game", { player = 2, active = false, x = 0, cameraAt = { 0, -2, 10 },
          size = 3.4, cameraRot = { 0, 180, -90 }, viewport = { .5, 0, 1, 1 }, pos = G.pos(-30), shaker = "Shaker" }) } },
    T.object { KNIFE, active = false, at = { 0, 0, 40 },
      T.object { "Sun", rot = { 30, 170, 0 }, C.Light {} },
      K.copy(KNIFE .. "/Game", "Game", { player = 1, cameraAt = TABLE_AT, cameraRot = { 0, 180, 0 }, mainTag = "MainCamera" }),
      T.object { KNIFE .. "玩家二", at = { 10, 0, 0 },
        K.copy(KNIFE .. "/" .. KNIFE .. "玩家二/Game", "Game", { player = 2, active = false, cameraAt = TABLE_AT,
          cameraRot = { 0, 180, -90 }, size = .6, viewport = { .5, 0, 1, 1 } }) } },
  },
}
