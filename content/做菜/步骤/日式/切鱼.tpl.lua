-- Slicing salmon for the sushi: each swipe cuts a slice from the block.
return require("food.japanese.chop").step { "切鱼", piece = "三文鱼", mesh = "food/japanese/salmon", size = { .14, .034, .048 },
  rim = { 1, .55, .32, 1 }, ring = { 1, .62, .4, 1 }, core = { 1, .68, .46, 1 }, cuts = { .045, -.045 } }
