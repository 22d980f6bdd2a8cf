-- The customer side of an inn day (see restaurant/places.lua).
return require("restaurant.places").customers(require "inn.layout")
