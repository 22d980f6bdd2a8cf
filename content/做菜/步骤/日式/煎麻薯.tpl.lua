-- Mochi on the iron plate: two soft squares drop on and fry a side at a time, puffing to a golden crust.
return require("food.japanese.plate").fry { "煎麻薯", mesh = "food/japanese/mochi", material = "food/japanese/mochi", half = .009,
  places = { { -.035, 0, 8 }, { .035, .005, -6 } } }
