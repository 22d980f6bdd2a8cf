-- The wake-up camera: it glides in from the street, the restaurant's whole front in view, to the chef
-- waking up before the door, then holds.
local T = require "kit.template"
local function glide(from, to) return { { 0, from }, { 1.2, from }, { 4.5, to }, { 6, to } } end
return T.clip { name = "wake_camera", length = 6, loop = false, curves = {
  { "", "position.x", glide(3.6, 2.5) }, { "", "position.y", glide(3.1, 1.6) }, { "", "position.z", glide(15.2, 11.5) },
  { "", "rotation.x", glide(6, 7) }, { "", "rotation.y", glide(204, 205) },
} }
