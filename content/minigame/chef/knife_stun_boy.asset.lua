-- The boy's conveyor knife: stun.
return require("minigame.chef.tools").knifeClips("boy").stun
