-- Mini-games (conveyor chop, sandwich stack): a sunny steel-drum groove.
local m = require "kit.music"
local a = "e5/8 g e c d/4 e | f/8 a f d e/4 c | d/8 f e d c/4 b4 | c5/2. r/4 |"
local b = "g5/8 g a g e/4 c | f/8 f g f d/4 b4 | c5/8 e g c6 b5/4 g | c6/2 r/2 |"
return m.piece {
  tempo = 124,
  parts = { { a, { "C", "F", "G", "C" } }, { b, { "C", "G", "Am", "C" } }, { a, { "C", "F", "G", "C" } },
            { b, { "C", "G", "Am", "C" } } },
  lead = "steel_drums", comp = "marimba", comp_style = "arp", comp_volume = 60, bass = "synth_bass",
  bass_style = "octave", drums = "funk",
}
