-- The boy's conveyor knife: cut.
return require("minigame.chef.tools").knifeClips("boy").cut
