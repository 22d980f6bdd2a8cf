return require("cast.chef.wear").hatModel("boy", 2)
