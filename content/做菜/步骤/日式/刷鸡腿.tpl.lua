-- Brushing the chicken thighs with teriyaki sauce: the brush comes down beside them and wiggles; dragged
-- over the meat it paints the sauce on where it goes, and the bar fills as the thighs are coated.
return require("food.japanese.sauce").brushing { "刷鸡腿", food = "food/japanese/thigh", coat = "food/japanese/thigh_coat",
  places = { { -.05, -.035, 10 }, { .04, .03, -170 } }, target = .5 }
