-- The machine at rest: the cabinet breathes and the capsules settle.
return require("draw.anim").clip("machine_idle", 2.4, true, {
  { "Cabinet", "scale.y", { { 0, 1 }, { 1.2, 1.025 }, { 2.4, 1 } } },
  { "Cabinet", "scale.x", { { 0, 1 }, { 1.2, .99 }, { 2.4, 1 } } },
  { "Pile", "position.y", { { 0, .93 }, { 1.2, .94 }, { 2.4, .93 } } },
})
