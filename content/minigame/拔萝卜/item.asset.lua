-- A radish's or a bomb's state machine: up, sway, wither, or spin away when pulled and rest in the basket.
local A = require "minigame.拔萝卜.anim"
local c = "minigame/拔萝卜/clips/"
return A.controller("item", c .. "item_idle", {
  ["萝卜生长"] = c .. "radish_grow", ["萝卜枯萎"] = c .. "radish_wither", ["拔出"] = c .. "radish_pull",
  ["拔出_then"] = "Basket", ["炸弹生长"] = c .. "bomb_grow", ["炸弹枯萎"] = c .. "bomb_wither",
  extra = { { "Basket", c .. "radish_basket" } } })
