-- The inn waitress's costume at 四星.
local T, W = require "kit.template", require "cast.waiter.template"
return T.template(W.costume("日式服务员服装四星", 4, "cast/waiter/inn_costume"))
