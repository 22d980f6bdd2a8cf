-- The ceremony camera's state machine: still until a level's trigger starts that level's move.
local T = require "kit.template"
local states, transitions, parameters = { { "Still", "outside/grow/camera_still" } }, {}, {}
for level = 1, 5 do
  local name = "升" .. level .. "星"
  states[#states + 1] = { name, "outside/grow/camera" .. level }
  parameters[#parameters + 1] = { name, "Trigger" }
  transitions[#transitions + 1] = { "", name, when = { { name } }, fade = 0 }
end
return T.controller { name = "ceremony_camera", parameters = parameters, default = "Still", states = states,
                      transitions = transitions }
