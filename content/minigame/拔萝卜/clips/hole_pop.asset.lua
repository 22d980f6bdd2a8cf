-- The soil heaves as something comes up or goes down.
return require("minigame.拔萝卜.anim").clip("hole_pop", "Mound", .35, false, {
  { "scale.y", { { 0, 1 }, { .12, 1.5 }, { .35, 1 } } }, { "scale.x", { { 0, 1 }, { .12, .9 }, { .35, 1 } } },
  { "scale.z", { { 0, 1 }, { .12, .9 }, { .35, 1 } } } })
