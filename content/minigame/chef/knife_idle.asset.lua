-- The conveyor knife at rest.
return require("minigame.chef.tools").knifeClips("girl").idle
