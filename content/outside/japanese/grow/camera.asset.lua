-- The inn's ceremony camera: still until a level's trigger starts that level's move.
return require("outside.grow").cameraController("outside/japanese/grow")
