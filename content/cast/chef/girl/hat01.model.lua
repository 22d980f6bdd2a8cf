return require("cast.chef.wear").hatModel("girl", 1)
