-- An assistant at work (see moves.lua).
local A = require "kit.anim"
return A.clip(require("做菜.订单UI.助手.moves").cook)
