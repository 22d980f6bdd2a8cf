-- The catch-fruit basket: run.
return require("minigame.chef.tools").basketClips().run
