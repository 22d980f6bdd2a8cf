-- The mini-games' girl chef.
return require("minigame.chef")("girl")
