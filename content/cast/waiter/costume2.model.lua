return require("cast.waiter.look").costume(2)
