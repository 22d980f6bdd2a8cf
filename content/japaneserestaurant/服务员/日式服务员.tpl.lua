-- The inn's waitress, who comes with its package.
local T, W = require "kit.template", require "cast.waiter.template"
return T.template(W.waiter("日式服务员", "cast/waiter/controller_inn", "JapaneseWaiterAnimator",
                           { type = "日式", head = "cast/waiter/inn_head", costume = "cast/waiter/inn_costume0" }))
