return require("cast.waiter.inn_look").head()
