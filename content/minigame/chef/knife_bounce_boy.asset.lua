-- The boy's conveyor knife: bounce.
return require("minigame.chef.tools").knifeClips("boy").bounce
