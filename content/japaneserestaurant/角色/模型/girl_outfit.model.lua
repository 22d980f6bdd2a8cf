-- The inn's cook's dress on the girl chef.
local wear = require "cast.chef.wear"
return wear.outfitModel("girl", wear.innOutfit)
