-- Tofu on the iron plate: three slabs fry a side at a time to a crisp gold.
return require("food.japanese.plate").fry { "煎豆腐", mesh = "food/japanese/tofu_slab", material = "food/japanese/tofu_fry", half = .01,
  places = { { -.045, -.02, 5 }, { .035, -.025, -8 }, { -.005, .035, 2 } } }
