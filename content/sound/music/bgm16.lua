-- The Japanese kitchen: shamisen and koto over taiko.
local m = require "kit.music"
local a = "a4/8 c5 d e g/4 e | d/8 e d c a4/2 | c5/8 d e g a/4 g | e/8 d c d e/2 |"
local b = "a5/8 g e g a/4 c6 | a5/8 g e d e/2 | d/8 e g e d/4 c | a4/2 r/2 |"
return m.piece {
  tempo = 126,
  parts = { { a, { "Am", "Am", "C", "Em" } }, { b, { "Am", "C", "G", "Am" } }, { a, { "Am", "Am", "C", "Em" } },
            { b, { "Am", "C", "G", "Am" } } },
  lead = "shamisen", lead2 = "koto", lead2_octave = -12, lead2_volume = 60, comp = "koto", comp_style = "arp",
  comp_volume = 55, bass = "fretless", bass_style = "root", drums = "taiko", fill = "taiko",
}
