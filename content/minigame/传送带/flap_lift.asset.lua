-- Conveyor cut's flap lifted by what rides in under it, swinging back down.
return require("minigame.拔萝卜.anim").clip("flap_lift", "Model", .9, false,
  { { "rotation.x", { { 0, 0 }, { .15, -70 }, { .4, -60 }, { .6, 12 }, { .75, -5 }, { .9, 0 } } } })
