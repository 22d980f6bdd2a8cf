-- The boy dazed by a bomb on the conveyor.
return require("minigame.chef.moves").dizzy("stun_boy", 1.0)
