-- The world map and the mini-game home: an adventurous flute tune.
local m = require "kit.music"
local a = "g4/4 c5/8 d e/4 g | f/8 e d e c/2 | d/4 e/8 f g/4 b4 | c5/2. r/4 |"
local b = "e5/4 e/8 f g/4 e | a/4 g/8 f e/4 c | d/8 e f d g/4 f | e/2 d/2 |"
return m.piece {
  tempo = 104, transpose = 5,
  parts = { { a, { "C", "Am", "G", "C" } }, { b, { "C", "F", "Dm", "G" } }, { a, { "C", "Am", "G", "C" } },
            { b, { "C", "F", "Dm", "G" } } },
  lead = "flute", lead2 = "glockenspiel", lead2_volume = 40, comp = "pizzicato", comp_style = "bounce",
  pad = "strings", bass = "bass", bass_style = "walk", drums = "soft", fill = "soft",
}
