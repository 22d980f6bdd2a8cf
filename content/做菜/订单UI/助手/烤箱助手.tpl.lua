-- The oven assistant: the bunny with a baking tray in an oven mitt.
return require "做菜.订单UI.助手.template"("烤箱助手", "cast/bunny", "做菜/订单UI/助手/tray")
