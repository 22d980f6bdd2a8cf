-- The mini-games' girl chef's state machine.
return require("minigame.chef.controller")("girl")
