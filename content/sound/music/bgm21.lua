-- The Japanese star ceremony: koto and flute over festival drums.
local m = require "kit.music"
local a = "a4/8 c5 d e a/2 | g/8 e d e g/2 | a/8 g e d c/4 d | e/2. r/4 |"
local b = "c6/4 a5 g e | d/8 e g a e/2 | d/4 c a4 c5 | a4/2 r/2 |"
return m.piece {
  tempo = 112,
  parts = { { a, { "Am", "C", "F", "Em" } }, { b, { "Am", "C", "Dm", "Am" } } },
  lead = "koto", lead2 = "shakuhachi", lead2_octave = 0, lead2_volume = 55, comp = "strings", comp_style = "half",
  comp_volume = 50, bass = "fretless", bass_style = "root", drums = "festival", fill = "taiko",
}
