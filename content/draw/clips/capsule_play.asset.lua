-- A tapped capsule: it squashes, shivers, and its top pops up and tips back open.
return require("draw.anim").clip("capsule_play", 1.2, false, {
  { "Shell", "scale.y", { { 0, 1 }, { .12, .8 }, { .3, 1.1 }, { .45, 1 } } },
  { "Shell", "rotation.z", { { 0, 0 }, { .5, 0 }, { .58, 12 }, { .66, -12 }, { .74, 8 }, { .82, 0 } } },
  { "Shell/Top", "position.y", { { 0, 0 }, { .85, 0 }, { 1.0, .11 }, { 1.2, .09 } } },
  { "Shell/Top", "rotation.z", { { 0, 0 }, { .85, 0 }, { 1.05, -70 }, { 1.2, -60 } } },
})
