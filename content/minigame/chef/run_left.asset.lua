-- The mini-games' chef running to its left.
return require("minigame.chef.moves").run("runLeft", -80)
