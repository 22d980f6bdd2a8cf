-- Hotpot: a pot of red broth on the table, nine holes in it and five plates before it. One player's game
-- at the top; the second player's copy waits inactive under "火锅玩家二", 10 to the left, with its camera
-- already turned to the right half of the screen, until the two-player display wakes it.
local T = require "kit.template"
local G = require "littlegame.火锅.table"
local C = T.C

local ROOT = "火锅"
local SECOND = "火锅玩家二"

-- The camera looks down 45 degrees onto the pot and the plates, the pot clear of the race bar above.
local CAMERA_AT, CAMERA_ROT = { 0, 6.9, 6.6 }, { 45, 180, 0 }

return T.scene {
  name = "(副本)通用桌面（关东煮）",
  T.object { ROOT,
    T.object { "Sun", rot = { 55, 160, 0 }, C.Light {} },
    -- One floor under both players' tables.
    T.object { "Floor", at = { -5, -2.6, 0 }, C.MeshRenderer { mesh = "minigame/火锅/floor", castShadows = false } },
    G.copy("Game", "Game", { player = 1, cameraAt = CAMERA_AT, cameraRot = CAMERA_ROT, mainTag = "MainCamera" }),
    T.object { SECOND, at = { -10, 0, 0 },
      -- Its narrow turned view stands further back, as the first player's does in two-player mode.
      G.copy(SECOND .. "/Game", "Game", { player = 2, active = false, cameraAt = { 0, 10.8, 10.4 }, cameraRot = { 50, 180, -90 },
        fov = 21, viewport = { .5, 0, 1, 1 } }) },
  },
}
