-- The rest break between days: a music-box lullaby in three.
local m = require "kit.music"
local a = "e5/4 g e | d/2 c/4 | d/4 e f | e/2. | c/4 e g | a/2 g/4 | f/4 d e | c/2. |"
return m.piece {
  tempo = 84, meter = 3,
  parts = { { a, { "C", "G", "G", "C", "C", "F", "G", "C" } } },
  lead = "musicbox", lead2 = "flute", lead2_octave = -12, lead2_volume = 40, comp = "harp", comp_style = "waltz",
  comp_volume = 50, bass = "fretless", bass_style = "waltz", bass_volume = 70,
}
