-- The mini-games' chef holding the knife ready over the belt.
return require("cast.chef.moves").clip(require("minigame.chef.moves").cutIdle)
