-- Croquettes drop into the basket and deep-fry to a crisp gold.
return require("fry.steps").deepFry { "炸可乐饼", mesh = "food/japanese/croquette", material = "fry/batter",
  size = { .08, .032, .052 }, mass = .04, pieces = { { -.025, .005, -.01, 20 }, { .03, .005, .012, -15 } } }
