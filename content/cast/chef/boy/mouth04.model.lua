return require("cast.chef.look").mouth("boy", 4)
