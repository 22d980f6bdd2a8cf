-- The boy's opening set-up plays its timeline once.
return require("restaurant.opening").controller("boy")
