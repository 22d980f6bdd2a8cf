return require("cast.chef.look").blush("girl")
