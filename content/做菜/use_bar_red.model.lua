-- A piece of the cooker's use-count bar.
return require("做菜.use_bar").fill("red")
