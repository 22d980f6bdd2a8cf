-- Knife row's knife at rest, raised over the row.
return require("minigame.拔萝卜.anim").clip("knife_idle", "Model", 1, true, { { "position.y", { { 0, 0 }, { .5, .006 }, { 1, 0 } } } })
