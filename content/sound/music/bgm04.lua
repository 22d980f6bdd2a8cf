-- Fire in the kitchen: a silly-tense march in minor.
local m = require "kit.music"
local a = "a4/8 a c5 a4 e5/4 a4 | g4/8 g b g d5/4 g4 | f4/8 a c5 f e/4 c | b4/8 c5 d e e/2 |"
local b = "a5/4 g f e | d/8 e f g e/2 | c/4 d e a4 | b4/8 c5 b4 a g#/2 |"
return m.piece {
  tempo = 144,
  parts = { { a, { "Am", "G", "F", "E" } }, { b, { "Am", "Dm", "Am", "E" } } },
  lead = "trumpet", comp = "brass", comp_style = "pulse", comp_volume = 60, bass = "tuba", bass_style = "quarter",
  drums = "march", fill = "march",
}
