return require("cast.chef.wear").hairModel("girl", 6)
