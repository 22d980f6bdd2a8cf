return require("cast.waiter.inn_look").costume(1)
