-- The hand's state machine: "FetchPlate" reaches for the plate and holds it while the carrier goes;
-- "PutPlate" comes back with the carrier, lets go and withdraws.
local T = require "kit.template"
local clips = "minigame/摆盘/clips/hand_"
return T.controller {
  name = "hand_moves",
  parameters = { { "PutPlate", "Trigger" }, { "FetchPlate", "Trigger" } },
  default = "Away",
  states = { { "Away", clips .. "away" }, { "Fetch", clips .. "fetch" }, { "Hold", clips .. "hold" }, { "Put", clips .. "put" } },
  transitions = {
    { "", "Fetch", when = { { "FetchPlate" } }, fade = 0, self = true },
    { "Fetch", "Hold", exit = 1, fade = 0 },
    { "", "Put", when = { { "PutPlate" } }, fade = 0, self = true },
    { "Put", "Away", exit = 1, fade = 0 },
  },
}
