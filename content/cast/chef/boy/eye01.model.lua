return require("cast.chef.look").eye("boy", 1)
