-- Conveyor cut's flap at rest, hanging with a faint sway.
return require("minigame.拔萝卜.anim").clip("flap_idle", "Model", 2, true, { { "rotation.x", { { 0, 0 }, { 1, 3 }, { 2, 0 } } } })
