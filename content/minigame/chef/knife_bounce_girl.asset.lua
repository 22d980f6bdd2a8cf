-- The girl's conveyor knife: bounce.
return require("minigame.chef.tools").knifeClips("girl").bounce
