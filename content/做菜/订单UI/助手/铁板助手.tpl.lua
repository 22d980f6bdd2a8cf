-- The iron-plate assistant: the pig with a spatula.
return require "做菜.订单UI.助手.template"("铁板助手", "cast/pig", "做菜/订单UI/助手/spatula")
