-- The girl's conveyor knife: stun.
return require("minigame.chef.tools").knifeClips("girl").stun
