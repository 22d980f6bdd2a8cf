-- Swipe cut: vegetables, bombs and at the end a big pumpkin thrown up in front of a kitchen wall, cut by a
-- swipe. One player's game at the top; the second player's copy waits inactive under "切蔬菜玩家二", thirty
-- metres aside, its cameras already turned to the right half of the screen, until the two-player display
-- wakes it. Knife row shares this scene's name; its side is not here yet.
local T = require "kit.template"
local G = require "littlegame.切蔬菜.kitchen"
local C = T.C

local ROOT = "切蔬菜"
local SECOND = "切蔬菜玩家二"

-- Every camera stands in front of the wall and looks straight at the items' plane.
local CAMERA_AT, CAMERA_ROT = { 0, 0, 10 }, { 0, 180, 0 }

return T.scene {
  name = "(副本)比赛切蔬菜",
  T.object { ROOT,
    T.object { "Sun", rot = { 30, 170, 0 }, C.Light {} },
    T.object { "Shaker", C.ShakeCameraControl { ShakeCameraTrans = "Game/Rig" } },
    T.object { "Choice", C.QieLuoBoGameChoice { QieShuCai = "" } },
    G.copy("Game", "Game", { player = 1, cameraAt = CAMERA_AT, cameraRot = CAMERA_ROT, mainTag = "MainCamera",
                             pos = G.pos(0), shaker = "Shaker" }),
    T.object { SECOND, at = { -30, 0, 0 },
      G.copy(SECOND .. "/Game", "Game", { player = 2, active = false, x = 0, cameraAt = { 0, -2, 10 }, size = 3.4,
        cameraRot = { 0, 180, -90 }, viewport = { .5, 0, 1, 1 }, pos = G.pos(-30), shaker = "Shaker" }) },
  },
}
