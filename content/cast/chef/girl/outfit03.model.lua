return require("cast.chef.wear").outfitModel("girl", 3)
