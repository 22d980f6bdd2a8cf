-- The boy chef's state machine.
return require "cast.chef.controller" ("boy chef")
