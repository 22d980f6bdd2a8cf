-- Slicing the braised pork for the ramen: each swipe cuts a round, pink inside its brown rind.
return require("food.japanese.chop").step { "切叉烧", piece = "叉烧", mesh = "food/japanese/chashu", size = { .12, .052, .052 },
  rim = { .6, .3, .14, 1 }, ring = { .95, .72, .66, 1 }, core = { .98, .82, .76, 1 }, cuts = { .04, -.04 } }
