-- Knife row's chop: up a little, down onto the table at a third of a second, and back up.
return require("minigame.拔萝卜.anim").clip("knife_chop", "Model", .6, false,
  { { "position.y", { { 0, 0 }, { .12, .03 }, { .3, -.17 }, { .42, -.17 }, { .6, 0 } } } })
