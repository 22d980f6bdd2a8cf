-- The mini-games' boy chef's state machine.
return require("minigame.chef.controller")("boy")
