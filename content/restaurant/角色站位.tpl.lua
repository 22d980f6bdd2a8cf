-- Where the chef stands during a Western day (see restaurant/places.lua).
return require("restaurant.places").characterPos(require "restaurant.layout")
