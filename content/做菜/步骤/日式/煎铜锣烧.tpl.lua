-- Dorayaki pancakes on the iron plate: two rounds of batter fry a side at a time to a glossy brown.
return require("food.japanese.plate").fry { "煎铜锣烧", mesh = "food/japanese/pancake", material = "food/japanese/pancake", half = .005,
  places = { { -.042, 0, 0 }, { .042, 0, 0 } } }
