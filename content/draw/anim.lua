-- The capsule machine's and the capsule's moves: each has a resting clip and a "Play" clip, and the
-- triggers "Play" and "Idle" switch between them.
local T = require "kit.template"
local A = {}

--- A clip: curves = { { path, property, { {t, v}, ... } }, ... }.
function A.clip(name, length, loop, curves) return T.clip { name = name, length = length, loop = loop, curves = curves } end

--- Idle rests in `idle`; "Play" plays `play` (and stays on its last frame); "Idle" goes back.
function A.controller(name, idle, play)
  return T.controller { name = name, parameters = { { "Play", "Trigger" }, { "Idle", "Trigger" } }, default = "Idle",
    states = { { "Idle", idle }, { "Play", play } },
    transitions = { { "", "Play", when = { { "Play" } }, fade = .05 }, { "", "Idle", when = { { "Idle" } }, fade = .1 } } }
end

return A
