-- Where the chef stands during an inn day (see restaurant/places.lua).
return require("restaurant.places").characterPos(require "inn.layout")
