-- A bomb heaves itself up, slower than a radish, its fuse fizzing.
return require("minigame.拔萝卜.anim").clip("bomb_grow", "Model", .6, false, {
  { "position.y", { { 0, -.6 }, { .4, .05 }, { .6, 0 } } }, { "scale.y", { { 0, .3 }, { .4, 1.15 }, { .6, 1 } } },
  { "scale.x", { { 0, .5 }, { .4, 1.05 }, { .6, 1 } } }, { "scale.z", { { 0, .5 }, { .4, 1.05 }, { .6, 1 } } } })
