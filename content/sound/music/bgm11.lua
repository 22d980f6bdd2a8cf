-- The cooking challenge: a driving race in minor.
local m = require "kit.music"
local a = "a4/8 c5 e a g/4 e | f/8 e d c d/2 | e/8 d c b4 c5/4 a4 | b4/8 c5 d e e/2 |"
local b = "a5/8 a g a e/4 c | d/8 d c d f/4 e | c/8 d e c b4/4 g#4 | a4/2 r/2 |"
return m.piece {
  tempo = 138,
  parts = { { a, { "Am", "Dm", "Am", "E" } }, { b, { "Am", "Dm", "E", "Am" } }, { a, { "Am", "Dm", "Am", "E" } },
            { b, { "Am", "Dm", "E", "Am" } } },
  lead = "brass", lead2 = "xylophone", lead2_volume = 45, comp = "strings", comp_style = "pulse", comp_volume = 60,
  bass = "synth_bass", bass_style = "push", drums = "pop", fill = "pop",
}
