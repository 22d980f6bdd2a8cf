-- The mini-games' chef running to its right.
return require("minigame.chef.moves").run("runRight", 80)
