-- An inn kitchen desk that blackens while its station burns.
return require "kitchen.burn.look"(true, "kitchen/inn/grain")
