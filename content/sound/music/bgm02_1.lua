-- The Western kitchen: quick xylophone and pizzicato while the dishes cook.
local m = require "kit.music"
local a = "g5/8 g e g c6/4 g5 | a/8 a f a d6/4 a5 | g/8 e c e g/4 c6 | b5/8 a g f e/4 d |"
local b = "e5/8 f g a g/4 e | f/8 g a b a/4 f | e/8 d c d e g c6 e6 | d6/2 r/4 g5/4 |"
local b2 = "e5/8 f g a g/4 e | f/8 g a b a/4 f | e/8 d c d e g b4 d5 | c/2 r/2 |"
return m.piece {
  tempo = 132, transpose = -5,
  parts = { { a, { "C", "F", "C", "G" } }, { b, { "C", "Dm", "C", "G" } }, { a, { "C", "F", "C", "G" } },
            { b2, { "C", "Dm", "G", "C" } } },
  lead = "xylophone", lead2 = "flute", lead2_octave = 0, lead2_volume = 45, comp = "pizzicato",
  comp_style = "bounce", bass = "bass", bass_style = "bounce", drums = "pop", fill = "pop",
}
