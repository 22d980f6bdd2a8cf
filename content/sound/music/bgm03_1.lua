-- Cleaning: a bubbly, swinging marimba tune.
local m = require "kit.music"
local a = "e5/8 g c6 g5 e/4 c | d/8 f a f d/4 b4 | c5/8 e g e c6/4 a5 | g/8 f e d c/2 |"
local b = "a5/8 g a c6 a5/4 f | g/8 f g b g/4 e | f/8 e f a g/4 e | d/2 g/2 |"
return m.piece {
  tempo = 116, swing = 0.5, transpose = 3,
  parts = { { a, { "C", "G7", "F", "C" } }, { b, { "F", "C", "Dm", "G" } }, { a, { "C", "G7", "F", "C" } },
            { b, { "F", "C", "Dm", "G7" } } },
  lead = "marimba", lead2 = "vibraphone", lead2_volume = 50, comp = "epiano", comp_style = "charleston",
  bass = "bass", bass_style = "walk", drums = "shuffle", fill = "soft",
}
