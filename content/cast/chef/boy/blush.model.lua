return require("cast.chef.look").blush("boy")
