-- Prawns tossed in the pan with the onion cut for them: they jump in the hot oil, the prawns turning from
-- grey to coral pink and the onion from white to gold; pressing the pan hurries them and dragging tosses
-- them about.
return require("fry.steps").panFry { "炒虾仁", mesh = "fry/raw_prawn", material = "fry/prawn",
  size = { .054, .022, .036 }, mass = .015, radius = .085,
  pieces = { { -.035, -.03, 10 }, { .03, -.035, 80 }, { -.01, .0, 150 }, { .035, .025, -40 }, { -.035, .035, 200 }, { .0, -.055, 30 } },
  with = { { mesh = "fry/onion_piece", material = "fry/onion", size = { .034, .005, .02 },
             pieces = { { .055, -.01, 20 }, { -.06, .0, 110 }, { .012, .05, 60 }, { -.015, -.04, 150 }, { .055, .045, 90 },
                        { -.05, -.05, 35 }, { .02, .015, 170 } } } } }
