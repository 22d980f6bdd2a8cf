return require("cast.chef.look").head("boy")
