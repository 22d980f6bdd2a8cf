-- The catch-fruit basket's state machine.
return require("minigame.chef.tools").basketController()
