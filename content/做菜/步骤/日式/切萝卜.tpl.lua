-- Chopping a daikon into thick rounds for the oden: four to six downward swipes cut it from its green
-- shoulder to its tip; the last cut lets the tip roll away.
return require("food.japanese.chop").step { "切萝卜", piece = "萝卜", mesh = "food/japanese/daikon", size = { .18, .045, .045 },
  rim = { 1, 1, .97, 1 }, ring = { .98, .97, .92, 1 }, core = { .96, .95, .88, 1 }, cuts = { .04, -.06 }, at = -.01 }
