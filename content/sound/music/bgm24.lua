-- The day's settlement: a warm, counting-up tune.
local m = require "kit.music"
local a = "e5/4 g/8 e c/4 e | d/4 f/8 d b4/2 | c5/4 e/8 g c6/4 b5 | a/2 g/2 |"
local b = "f5/4 a/8 f d/4 f | e/4 g/8 e c/2 | d/8 e f g a/4 b | c6/2. r/4 |"
return m.piece {
  tempo = 100,
  parts = { { a, { "C", "G", "Am", "F" } }, { b, { "Dm", "C", "G", "C" } } },
  lead = "vibraphone", lead2 = "celesta", lead2_volume = 45, comp = "epiano", comp_style = "arp", comp_volume = 55,
  pad = "strings", bass = "fretless", bass_style = "root", drums = "shaker", drum_volume = 50,
}
