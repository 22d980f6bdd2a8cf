return require("cast.chef.look").head("girl")
