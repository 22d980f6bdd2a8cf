-- 客人9男's state machine (see cast/customers/controller.lua).
return require "cast.customers.controller" "客人9男"
