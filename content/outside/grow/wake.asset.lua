-- The wake-up camera: it glides down from above the lawn to the chef waking up, then holds.
local T = require "kit.template"
local function glide(from, to) return { { 0, from }, { 1.2, from }, { 4.5, to }, { 6, to } } end
return T.clip { name = "wake_camera", length = 6, loop = false, curves = {
  { "", "position.x", glide(3.5, 2.6) }, { "", "position.y", glide(3.4, 1.8) }, { "", "position.z", glide(12.8, 10.5) },
  { "", "rotation.x", glide(26, 14) }, { "", "rotation.y", glide(204, 200) },
} }
