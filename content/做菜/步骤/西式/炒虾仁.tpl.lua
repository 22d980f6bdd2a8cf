-- Prawns tossed in the pan: they jump in the hot oil and turn from grey to coral pink; pressing the
-- pan hurries them and dragging tosses them about.
return require("fry.steps").panFry { "炒虾仁", mesh = "fry/raw_prawn", material = "fry/prawn",
  size = { .054, .022, .036 }, mass = .015, radius = .085,
  pieces = { { -.035, -.03, 10 }, { .03, -.035, 80 }, { -.01, .0, 150 }, { .035, .025, -40 }, { -.035, .035, 200 }, { .0, -.055, 30 } } }
