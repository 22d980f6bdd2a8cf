-- The mini-games' chef coming on to a panel.
return require("cast.chef.moves").clip(require("minigame.chef.moves").show)
