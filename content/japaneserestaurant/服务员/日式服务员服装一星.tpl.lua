-- The inn waitress's costume at 一星.
local T, W = require "kit.template", require "cast.waiter.template"
return T.template(W.costume("日式服务员服装一星", 1, "cast/waiter/inn_costume"))
