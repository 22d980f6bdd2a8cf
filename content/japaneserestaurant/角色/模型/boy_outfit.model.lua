-- The inn's cook's dress on the boy chef.
local wear = require "cast.chef.wear"
return wear.outfitModel("boy", wear.innOutfit)
