-- The catch-fruit basket: run_left.
return require("minigame.chef.tools").basketClips().run_left
