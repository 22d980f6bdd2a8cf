-- Cutting tofu into cubes for the pot or the plate: each swipe cuts a slice from the block.
return require("food.japanese.chop").step { "切豆腐", piece = "豆腐", mesh = "food/japanese/tofu", size = { .12, .04, .06 },
  rim = { 1, .99, .95, 1 }, ring = { .99, .97, .9, 1 }, core = { .98, .96, .88, 1 }, cuts = { .04, -.04 } }
