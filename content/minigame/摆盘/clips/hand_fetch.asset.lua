return require("minigame.摆盘.moves").fetch()
