return require("cast.chef.wear").hairModel("boy", 7)
