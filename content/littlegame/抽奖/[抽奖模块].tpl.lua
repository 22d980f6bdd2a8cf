-- The mini-game lottery: after a won challenge, the capsule machine drops into the game's own scene
-- for one capsule whose coins fly to the coin bar.
local T = require "kit.template"
local M = require "draw.machine"
local C = T.C
local common = M.common()
common[#common + 1] = C.CookDrawManager { EggMachine = "", ShowControl = M.paths.show_control, DrawControllerIns = "",
                                          UIMask = M.paths.uiMask }
-- In a result the machine stands smaller and lower, below the rank strip across the middle's top, so the
-- star just won stays in sight while the capsule is drawn.
return T.template(M.tree("[抽奖模块]", common, nil, { y = -141, scale = 240 }))
