-- A closed capsule.
return require("draw.anim").clip("capsule_idle", 1, true, {
  { "Shell/Top", "position.y", { { 0, 0 }, { 1, 0 } } },
  { "Shell/Top", "rotation.z", { { 0, 0 }, { 1, 0 } } },
  { "Shell", "rotation.z", { { 0, 0 }, { 1, 0 } } },
})
