-- A hole's state machine: its soil heaves at every trigger.
local A = require "minigame.拔萝卜.anim"
local pop = "minigame/拔萝卜/clips/hole_pop"
return A.controller("hole", "minigame/拔萝卜/clips/hole_idle", {
  ["萝卜生长"] = pop, ["萝卜枯萎"] = pop, ["拔出"] = pop, ["炸弹生长"] = pop, ["炸弹枯萎"] = pop })
