-- The catch-fruit basket: idle.
return require("minigame.chef.tools").basketClips().idle
