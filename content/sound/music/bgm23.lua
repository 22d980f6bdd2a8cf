-- Waking up on a new day: a sunny morning phrase, played once.
local m = require "kit.music"
return m.piece {
  tempo = 100, loop = false,
  parts = { { "c5/4 e g c6 | b5/4 g e g | a/4 f a c6 | g/1 |", { "C", "G", "F", "G" } } },
  lead = "flute", lead2 = "celesta", lead2_volume = 50, comp = "harp", comp_style = "arp", comp_volume = 60,
  bass = "fretless", bass_style = "whole", drums = "shaker", drum_volume = 50,
}
