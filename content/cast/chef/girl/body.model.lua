return require("cast.chef.look").body("girl")
