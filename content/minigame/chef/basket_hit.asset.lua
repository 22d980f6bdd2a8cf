-- The catch-fruit basket: hit.
return require("minigame.chef.tools").basketClips().hit
