-- The girl dazed by a bomb on the conveyor.
return require("minigame.chef.moves").dizzy("stun_girl", 1.2)
