-- Chicken-ball skewers on the iron plate: three balls on each of two skewers drop onto the plate and fry a
-- side at a time; an upward swipe turns both about their sticks, and dragging them hurries the side below.
local J, S = "food/japanese/", require "food.japanese.skewers"
local ball = { J .. "meatball", J .. "skewer_meatball" }
return S.plate { "烤丸子", pieces = { ball, ball, ball }, gap = .032 }
