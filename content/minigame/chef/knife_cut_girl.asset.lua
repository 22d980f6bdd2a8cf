-- The girl's conveyor knife: cut.
return require("minigame.chef.tools").knifeClips("girl").cut
