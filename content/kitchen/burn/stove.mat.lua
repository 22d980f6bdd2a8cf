-- The stove under the pot, which blackens while the pot burns.
return require "kitchen.burn.look"(false)
