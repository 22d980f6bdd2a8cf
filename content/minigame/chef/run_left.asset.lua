-- The mini-games' chef running towards the screen's left: facing the camera, it turns to its own right.
return require("minigame.chef.moves").run("runLeft", 80)
