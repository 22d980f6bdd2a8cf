-- The title of 拔萝卜大赛 when it opens.
return require("minigame.titles")(10)
