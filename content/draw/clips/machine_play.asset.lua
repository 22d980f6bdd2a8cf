-- The draw: the crank turns three times while the capsules tumble round and the cabinet rocks, then it
-- squashes as a capsule drops into the chute.
local turn = {}
for i = 0, 12 do turn[#turn + 1] = { i * .28, -i * 90 } end
return require("draw.anim").clip("machine_play", 3.6, false, {
  { "Crank", "rotation.z", turn, interpolation = "Linear" },
  { "Pile", "rotation.y", { { 0, 0 }, { 3.4, 540 } }, interpolation = "Linear" },
  { "Pile", "position.y", { { 0, .93 }, { .3, 1.0 }, { .6, .93 }, { .9, 1.0 }, { 1.2, .93 }, { 1.5, 1.0 }, { 1.8, .93 },
                            { 2.1, 1.0 }, { 2.4, .93 }, { 2.7, 1.0 }, { 3.0, .93 } } },
  { "Cabinet", "rotation.z", { { 0, 0 }, { .45, 2 }, { .9, -2 }, { 1.35, 2 }, { 1.8, -2 }, { 2.25, 2 }, { 2.7, -2 }, { 3.1, 0 } } },
  { "Cabinet", "scale.y", { { 0, 1 }, { 3.2, 1 }, { 3.35, .92 }, { 3.6, 1 } } },
  { "Cabinet", "scale.x", { { 0, 1 }, { 3.2, 1 }, { 3.35, 1.05 }, { 3.6, 1 } } },
})
