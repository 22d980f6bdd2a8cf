return require("cast.chef.look").mouth("girl", 1)
