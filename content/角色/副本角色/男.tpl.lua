-- The mini-games' boy chef.
return require("minigame.chef")("boy")
