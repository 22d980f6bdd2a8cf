-- The inn waitress's costume at 五星.
local T, W = require "kit.template", require "cast.waiter.template"
return T.template(W.costume("日式服务员服装五星", 5, "cast/waiter/inn_costume"))
