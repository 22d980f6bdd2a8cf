-- The mini-games' chef running towards the screen's right: facing the camera, it turns to its own left.
return require("minigame.chef.moves").run("runRight", -80)
