-- The opening chef's state machine.
return require("restaurant.opening").chefController()
