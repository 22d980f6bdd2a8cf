-- The boy's chop on the conveyor, as long as the game waits on it.
return require("minigame.chef.moves").cut("cut_boy", 0.4)
