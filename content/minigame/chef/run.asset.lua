-- The mini-games' chef running straight at the camera.
return require("minigame.chef.moves").run("run", 0)
