-- The inn waitress's costume at 二星.
local T, W = require "kit.template", require "cast.waiter.template"
return T.template(W.costume("日式服务员服装二星", 2, "cast/waiter/inn_costume"))
