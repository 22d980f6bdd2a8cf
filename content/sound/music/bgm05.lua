-- Welcome: a gentle, happy celesta tune for the first start.
local m = require "kit.music"
local a = "g5/4 e/8 g c6/2 | b5/4 a/8 b g/2 | a/4 f/8 a c6/4 a5 | g/2. r/4 |"
local b = "e5/4 f g c6 | d6/4 c6 b5 a | g/4 a/8 g f/4 d | c/2. r/4 |"
return m.piece {
  tempo = 100,
  parts = { { a, { "C", "G", "F", "C" } }, { b, { "C", "G", "Dm", "C" } } },
  lead = "celesta", lead2 = "flute", lead2_octave = -12, lead2_volume = 55, comp = "harp", comp_style = "arp",
  comp_volume = 60, bass = "fretless", bass_style = "whole", drums = "shaker", drum_volume = 55,
}
