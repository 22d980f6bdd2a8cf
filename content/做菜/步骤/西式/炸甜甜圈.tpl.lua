-- Doughnuts: two rings of dough drop into the basket and fry a warm golden brown.
return require("fry.steps").deepFry { "炸甜甜圈", mesh = "fry/raw_dough", material = "fry/dough",
  size = { .075, .027, .075 }, mass = .04, tilt = 2500,
  pieces = { { -.045, .005, 0, 0 }, { .045, .005, .0, 30 } } }
