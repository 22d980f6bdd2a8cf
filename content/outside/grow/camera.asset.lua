-- The ceremony camera's state machine: still until a level's trigger starts that level's move.
return require("outside.grow").cameraController("outside/grow")
