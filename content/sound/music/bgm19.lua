-- A win: a bright fanfare, played once.
local m = require "kit.music"
return m.piece {
  tempo = 120, loop = false,
  parts = { { "g4/8 g c5/4. e/8 g/4 | e5/8 g c6/2. | a5/8 g f e f/4 a | g5/8 e c6/2. |", { "C", "C", "F", "C" } } },
  lead = "trumpet", lead2 = "glockenspiel", lead2_volume = 50, comp = "horn", comp_style = "pulse", comp_volume = 60,
  bass = "tuba", bass_style = "root", drums = "march",
}
