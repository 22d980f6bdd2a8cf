-- The cooking challenge begins: a dramatic call to the race, played once.
local m = require "kit.music"
return m.piece {
  tempo = 120, loop = false,
  parts = { { "a4/8 a a a e5/2 | f5/8 f f f b5/2 | c6/4 b5 a g# | a5/1 |", { "Am", "Dm", "E", "Am" } } },
  lead = "brass", lead2 = "trumpet", lead2_octave = 0, lead2_volume = 60, comp = "strings", comp_style = "pulse",
  bass = "synth_bass", bass_style = "quarter", drums = "march", fill = "march",
  extra = { { name = "timpani", program = 47, notes = "a2/4 a a a | d3/4 d d d | e3/4 e e e | a2/1 |", volume = 90 } },
}
