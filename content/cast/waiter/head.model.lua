return require("cast.waiter.look").head()
