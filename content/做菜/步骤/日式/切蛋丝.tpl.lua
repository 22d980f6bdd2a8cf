-- Cutting the rolled thin omelette into strips for the eel bowl: each swipe cuts a strip.
return require("food.japanese.chop").step { "切蛋丝", piece = "蛋丝", mesh = "food/japanese/egg_roll_thin", size = { .12, .028, .028 },
  rim = { 1, .82, .25, 1 }, ring = { 1, .9, .5, 1 }, core = { 1, .86, .35, 1 }, cuts = { .04, -.04 } }
