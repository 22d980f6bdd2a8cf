-- Brushing the eel with its sweet sauce: the brush comes down beside the fillet and wiggles; dragged along
-- the fillet it paints the sauce on where it goes, and the bar fills as the fillet is coated.
return require("food.japanese.sauce").brushing { "刷鳗鱼", food = "food/japanese/eel", coat = "food/japanese/eel_coat",
  places = { { -.01, 0, 0 } }, target = .45 }
