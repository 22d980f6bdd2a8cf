-- Mini-games (catch the fruit, pull the radish): a country romp on banjo.
local m = require "kit.music"
local a = "g4/8 b d5 g d/4 b4/8 g | a4/8 c5 e a e/4 c/8 a4 | b4/8 d5 g b a g f# e | d/2 r/4 d/4 |"
local b = "e5/4 d/8 c b4/4 g | c5/4 b4/8 a g/4 e | d/8 e g a b/4 a | g/2. r/4 |"
return m.piece {
  tempo = 116,
  parts = { { a, { "G", "Am", "G", "D" } }, { b, { "C", "C", "D", "G" } }, { a, { "G", "Am", "G", "D" } },
            { b, { "C", "C", "D7", "G" } } },
  lead = "banjo", lead2 = "whistle", lead2_volume = 45, comp = "nylon", comp_style = "bounce",
  bass = "bass", bass_style = "root", drums = "bounce", fill = "pop",
}
