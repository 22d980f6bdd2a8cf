-- The inn's fryer assistant, who comes with its package: the fox with long cooking chopsticks.
return require "做菜.订单UI.助手.template"("油炸助手", "cast/fox", "做菜/订单UI/助手/chopsticks")
