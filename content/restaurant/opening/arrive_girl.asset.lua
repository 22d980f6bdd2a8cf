-- The girl's opening: the chef comes along the pavement from the left, cheers at the diner and walks up to its door.
return require("restaurant.opening").timeline(-1, "arrive_girl")
