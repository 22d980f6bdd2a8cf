return require("cast.chef.look").mouth("girl", 5)
