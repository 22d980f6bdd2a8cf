-- The Western restaurant's waiter.
local T, W = require "kit.template", require "cast.waiter.template"
return T.template(W.waiter("西式服务员", "cast/waiter/controller_western", "WaiterAnimator"))
