return require("minigame.摆盘.moves").away()
