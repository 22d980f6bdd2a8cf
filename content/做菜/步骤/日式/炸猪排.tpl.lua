-- The floured pork cutlet drops into the basket and deep-fries crisp and golden.
return require("fry.steps").deepFry { "炸猪排", mesh = "food/japanese/cutlet", material = "fry/batter",
  size = { .12, .025, .075 }, mass = .06, pieces = { { 0, .005, 0, -8 } } }
