-- The customer side of a Western day (see restaurant/places.lua).
return require("restaurant.places").customers(require "restaurant.layout")
