-- The catch-fruit basket: run_right.
return require("minigame.chef.tools").basketClips().run_right
