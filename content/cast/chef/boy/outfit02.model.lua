return require("cast.chef.wear").outfitModel("boy", 2)
