-- A bomb left alone shrinks away into its hole.
return require("minigame.拔萝卜.anim").clip("bomb_wither", "Model", .4, false, {
  { "scale.y", { { 0, 1 }, { .4, .4 } } }, { "scale.x", { { 0, 1 }, { .4, .7 } } }, { "scale.z", { { 0, 1 }, { .4, .7 } } } })
