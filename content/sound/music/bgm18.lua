-- A mini-game's name is shown: a quick chirpy intro, played once.
local m = require "kit.music"
return m.piece {
  tempo = 140, loop = false,
  parts = { { "c5/8 d e g c6/2 | g5/8 a b d6 c6/2 |", { "C", "C" } } },
  lead = "square", lead_volume = 85, lead2 = "xylophone", lead2_volume = 55, bass = "synth_bass",
  bass_style = "octave", drums = "pop",
}
