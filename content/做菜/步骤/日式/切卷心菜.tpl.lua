-- Shredding cabbage for the cutlet: each swipe cuts a slice from the wedge, pale inside its green leaves.
return require("food.japanese.chop").step { "切卷心菜", piece = "卷心菜", mesh = "food/japanese/cabbage", size = { .13, .045, .1 },
  rim = { .62, .84, .42, 1 }, ring = { .86, .94, .7, 1 }, core = { .96, .98, .86, 1 }, cuts = { .04, -.04 } }
