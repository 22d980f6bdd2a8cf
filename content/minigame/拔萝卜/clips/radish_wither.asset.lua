-- A radish not pulled in time droops and sinks back.
return require("minigame.拔萝卜.anim").clip("radish_wither", "Model", .4, false, {
  { "rotation.x", { { 0, 0 }, { .4, 28 } } }, { "scale.y", { { 0, 1 }, { .4, .7 } } } })
