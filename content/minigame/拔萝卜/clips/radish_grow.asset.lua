-- A radish pops up out of the soil, overshooting before it settles.
return require("minigame.拔萝卜.anim").clip("radish_grow", "Model", .3, false, {
  { "position.y", { { 0, -.5 }, { .18, .08 }, { .3, 0 } } }, { "scale.y", { { 0, .3 }, { .18, 1.2 }, { .3, 1 } } },
  { "scale.x", { { 0, .6 }, { .18, .9 }, { .3, 1 } } }, { "scale.z", { { 0, .6 }, { .18, .9 }, { .3, 1 } } } })
