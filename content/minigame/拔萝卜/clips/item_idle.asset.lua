-- An item up in its hole sways a little: it is alive and can be pulled.
return require("minigame.拔萝卜.anim").clip("item_idle", "Model", 1.2, true, {
  { "rotation.z", { { 0, -4 }, { .6, 4 }, { 1.2, -4 } } }, { "scale.y", { { 0, 1 }, { .6, 1.04 }, { 1.2, 1 } } } })
