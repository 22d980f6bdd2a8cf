-- The mini-games' chef dazed by a stone or a bomb.
return require("minigame.chef.moves").dizzy("dizzy", 1)
