-- The Western waiter's state machine.
return require "cast.waiter.controller"("西式服务员", "西式服务员", "西式")
