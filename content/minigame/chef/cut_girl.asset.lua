-- The girl's chop on the conveyor, as long as the game waits on it.
return require("minigame.chef.moves").cut("cut_girl", 0.54)
