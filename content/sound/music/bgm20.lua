-- A loss: a soft, kind "oh well", played once.
local m = require "kit.music"
return m.piece {
  tempo = 92, loop = false,
  parts = { { "e5/4 d c a4 | b4/8 a g#/4 a/2 |", { "Am", "E" } } },
  lead = "clarinet", comp = "strings", comp_style = "pad", comp_volume = 55, bass = "fretless", bass_style = "whole",
}
