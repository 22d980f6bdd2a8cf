-- The cloth by the board, which blackens while the board burns.
return require "kitchen.burn.look"(true)
