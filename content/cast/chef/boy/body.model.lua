return require("cast.chef.look").body("boy")
