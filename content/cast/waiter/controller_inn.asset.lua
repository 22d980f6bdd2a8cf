-- The inn waitress's state machine.
return require "cast.waiter.controller"("日式服务员", "日式服务员", "日式")
