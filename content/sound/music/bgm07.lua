-- Mini-games (swipe and slice, hot pot, knife line): bright brass and busy drums.
local m = require "kit.music"
local a = "c5/8 r c e g/4 e | f/8 r f a c6/4 a5 | g/8 r g b d6/4 b5 | c6/8 b5 a g g/2 |"
local b = "e5/8 e e d c/4 e | f/8 f f e d/4 f | g/8 a g f e/4 d | c/2 r/2 |"
return m.piece {
  tempo = 140, transpose = -2,
  parts = { { a, { "C", "F", "G", "G" } }, { b, { "C", "Dm", "G", "C" } }, { a, { "C", "F", "G", "G" } },
            { b, { "C", "Dm", "G", "C" } } },
  lead = "trumpet", lead2 = "xylophone", lead2_volume = 50, comp = "brass", comp_style = "bounce", comp_volume = 55,
  bass = "finger_bass", bass_style = "push", drums = "busy", fill = "pop",
}
