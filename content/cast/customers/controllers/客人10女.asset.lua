-- 客人10女's state machine (see cast/customers/controller.lua).
return require "cast.customers.controller" "客人10女"
