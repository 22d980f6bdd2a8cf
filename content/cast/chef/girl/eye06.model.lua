return require("cast.chef.look").eye("girl", 6)
