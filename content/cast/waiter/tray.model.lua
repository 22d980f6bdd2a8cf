return require("cast.waiter.look").tray()
