-- Battered banana: four pieces in batter drop into the basket and fry crisp and golden.
return require("fry.steps").deepFry { "炸香蕉", mesh = "fry/raw_banana_piece", material = "fry/batter",
  size = { .062, .03, .03 }, mass = .03,
  pieces = { { -.04, .005, -.03, 15 }, { .035, .005, -.025, -20 }, { -.02, .005, .035, 70 }, { .04, .02, .03, 110 } } }
