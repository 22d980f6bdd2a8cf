-- A hole at rest.
return require("minigame.拔萝卜.anim").clip("hole_idle", "Mound", 1, true, { { "scale.y", { { 0, 1 }, { 1, 1 } } } })
