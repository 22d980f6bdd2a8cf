-- Chicken skewers on the iron plate: chicken and spring onion in turn on two skewers, which drop onto the
-- plate and fry a side at a time; an upward swipe turns both about their sticks, and dragging them along
-- the plate hurries the side underneath.
local J, S = "food/japanese/", require "food.japanese.skewers"
local chicken, onion = { J .. "chicken_piece", J .. "skewer_chicken" }, { J .. "onion_piece", J .. "skewer_onion" }
return S.plate { "烤鸡肉串", pieces = { chicken, onion, chicken, onion } }
