-- The inn waitress's costume at 三星.
local T, W = require "kit.template", require "cast.waiter.template"
return T.template(W.costume("日式服务员服装三星", 3, "cast/waiter/inn_costume"))
