-- A pulled radish kicks its leaves and spins as it flies.
return require("minigame.拔萝卜.anim").clip("radish_pull", "Model", .5, false, {
  { "rotation.y", { { 0, 0 }, { .5, 360 } } }, { "scale.y", { { 0, 1.25 }, { .15, .85 }, { .5, 1 } } } })
