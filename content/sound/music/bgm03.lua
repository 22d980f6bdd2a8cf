-- No record this time: a gentle "aww", played once.
local m = require "kit.music"
return m.piece {
  tempo = 96, loop = false,
  parts = { { "e5/4 d c b4 | c5/2 a4/2 | g4/1 |", { "C", "Am", "G" } } },
  lead = "clarinet", comp = "strings", comp_style = "pad", comp_volume = 55, bass = "fretless", bass_style = "whole",
}
