-- The girl chef's state machine.
return require "cast.chef.controller" ("girl chef")
