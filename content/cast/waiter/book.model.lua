return require("cast.waiter.look").book()
