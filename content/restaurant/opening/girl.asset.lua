-- The girl's opening set-up plays its timeline once.
return require("restaurant.opening").controller("girl")
