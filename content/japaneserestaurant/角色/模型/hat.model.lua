-- The inn's cook's headband, the same on either chef.
return require("cast.chef.wear").innHatModel()
