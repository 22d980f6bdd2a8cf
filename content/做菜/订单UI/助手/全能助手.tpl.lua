-- The all-purpose assistant: the bear with a ladle.
return require "做菜.订单UI.助手.template"("全能助手", "cast/bear", "做菜/订单UI/助手/ladle")
