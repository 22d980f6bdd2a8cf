-- The inn waitress's costume at 零星.
local T, W = require "kit.template", require "cast.waiter.template"
return T.template(W.costume("日式服务员服装零星", 0, "cast/waiter/inn_costume"))
