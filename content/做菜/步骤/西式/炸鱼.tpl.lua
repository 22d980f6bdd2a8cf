-- Fish: a battered fillet drops into the basket and fries crisp and golden.
return require("fry.steps").deepFry { "炸鱼", mesh = "fry/raw_fillet", material = "fry/batter",
  size = { .13, .03, .06 }, mass = .06,
  pieces = { { 0, .005, 0, -12 } } }
