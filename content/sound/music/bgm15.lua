-- The Japanese restaurant: a calm pentatonic tune on koto and flute.
local m = require "kit.music"
local a = "a4/4 c5 d e/8 d | c/4 a4 g/2 | a4/8 c5 d/4 e/8 g e/4 | d/2. r/4 |"
local b = "e5/4 g a/8 g e/4 | d/8 e d c a4/2 | c5/4 d e g | a/2 g/4 e |"
local c = "d5/4 e/8 d c/4 a4 | g4/4 a c5 d | e/2 d/4 c | a4/1 |"
return m.piece {
  tempo = 92, transpose = 2,
  parts = { { a, { "Am", "F", "C", "G" } }, { b, { "C", "F", "C", "Em" } }, { a, { "Am", "F", "C", "G" } },
            { c, { "Dm", "Em", "F", "Am" } } },
  lead = "koto", lead2 = "flute", lead2_octave = 0, lead2_volume = 50, comp = "strings", comp_style = "pad",
  comp_volume = 55, bass = "fretless", bass_style = "root", drums = "tick", drum_volume = 60,
}
