-- The Western waiter's costume at 二星.
local T, W = require "kit.template", require "cast.waiter.template"
return T.template(W.costume("西式服务员服装二星", 2))
